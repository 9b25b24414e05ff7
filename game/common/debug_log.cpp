/*
 * Builds one line from a message and the short form of dotted type names, then hands it to the
 * platform log at the level matching its LogType. The logging calls differ only in how they
 * assemble the text; they all end in Write, which folds the braces and picks the level. No state
 * is kept between calls.
 */
#include "game/common/debug_log.h"

namespace Architecture::Extensions {

std::string DebugLog::GetTypeName(std::string_view fullName) {
    const auto dot = fullName.rfind(Period);
    if (fullName.empty() || dot == std::string_view::npos) return {};
    // "A.B" gives "B". With a trailing dot, dot + 1 equals the length, which substr accepts, so
    // the result is empty.
    return std::string(fullName.substr(dot + 1));
}

std::string DebugLog::FoldBraces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Skipping the second brace keeps pairs from overlapping: "{{{" becomes "{{", while "{}"
        // stays because its two characters differ.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) ++i;
        out.push_back(c);
    }
    return out;
}

void DebugLog::Write(LogType type, const std::string& text) {
    using Platform::LogLevel;
    switch (type) {
        case LogType::Assert: return;  // dropped, as the engine does
        case LogType::Error: Platform::Log::Write(LogLevel::Error, FoldBraces(text)); return;
        case LogType::Exception: Platform::Log::Write(LogLevel::Exception, FoldBraces(text)); return;
        case LogType::Warning: Platform::Log::Write(LogLevel::Warning, FoldBraces(text)); return;
        case LogType::Log: Platform::Log::Write(LogLevel::Info, FoldBraces(text)); return;
    }
}

void DebugLog::Log(std::string_view log, std::string_view paramType, LogType type) {
    Write(type, std::string(log) + " " + GetTypeName(paramType));
}

void DebugLog::LogWarning(std::string_view log, std::string_view paramType) { Log(log, paramType, LogType::Warning); }

void DebugLog::LogError(std::string_view log, std::string_view paramType) { Log(log, paramType, LogType::Error); }

void DebugLog::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

void DebugLog::LogTyped(std::string_view ownerFullName, std::string_view log, std::string_view paramType,
                        LogType type) {
    // Owner "A.B", text "x" and parameter "C.D" give "[B] xD".
    Write(type, "[" + GetTypeName(ownerFullName) + "] " + std::string(log) + GetTypeName(paramType));
}

void DebugLog::LogExceptionNamed(std::string_view ownerFullName, const std::exception& e) {
    // The engine prints the outer message and then the inner exception.
    Write(LogType::Exception, GetTypeName(ownerFullName) + " ---> " + e.what());
}

}  // namespace Architecture::Extensions
