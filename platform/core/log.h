#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

enum class LogLevel { Info, Warning, Error, Exception, Assert };

const char* ToString(LogLevel level);

struct LogEntry {
    LogLevel Level;
    std::string Text;
};

// The engine's log: every line goes to the current sink (standard error by default).
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string_view text) noexcept;
    static void SetSink(Sink sink);
    static void ResetSink();
};

// Collects every line written while it lives; tests read Entries().
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
};

}  // namespace Platform
