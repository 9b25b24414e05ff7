/*
 * Routes each log line to one replaceable sink, with a mutex guarding both the call and the
 * replacement. LogCapture installs a sink that stores entries in the active capture, and its
 * destructor puts the standard error sink back.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace Platform {

namespace {

void WriteToStderr(const LogEntry& entry) {
    std::fprintf(stderr, "%s: %s\n", ToString(entry.Level), entry.Text.c_str());
}

// Function-local statics are built on first use, so logging works even during static
// initialisation elsewhere.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

LogCapture*& ActiveCapture() {
    static LogCapture* capture = nullptr;
    return capture;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
        case LogLevel::Assert: return "assert";
    }
    return "log";
}

void Log::Write(LogLevel level, std::string_view text) noexcept {
    try {
        std::lock_guard lock(SinkMutex());
        LogEntry entry{level, std::string(text)};
        // The sink runs with the mutex held, so it must not log or change the sink itself. An
        // empty sink drops the line.
        if (CurrentSink()) CurrentSink()(entry);
    } catch (...) {
        // Logging never fails its caller.
    }
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

void Log::ResetSink() { SetSink(WriteToStderr); }

LogCapture::LogCapture() {
    // Set before the sink is installed, so the first line already finds its capture.
    ActiveCapture() = this;
    Log::SetSink([](const LogEntry& entry) {
        if (ActiveCapture()) ActiveCapture()->_entries.push_back(entry);
    });
}

LogCapture::~LogCapture() {
    ActiveCapture() = nullptr;
    // Restores the default sink, not one set before the capture.
    Log::ResetSink();
}

std::vector<std::string> LogCapture::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(_entries.size());
    for (const auto& e : _entries) lines.push_back(e.Text);
    return lines;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : _entries)
        if (e.Text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    // Level and text must match in the same entry.
    for (const auto& e : _entries)
        if (e.Level == level && e.Text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace Platform
