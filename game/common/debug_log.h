#pragma once

#include <exception>
#include <sstream>
#include <string>
#include <string_view>

#include "game/vocabulary/type_name.h"
#include "platform/core/log.h"

namespace Architecture::Extensions {

enum class LogType { Error, Assert, Warning, Log, Exception };

// The game's logging wrapper: "[Short] message" for the typed forms, "message Short" for the plain one.
class DebugLog {
public:
    static constexpr char Period = '.';

    // The last segment of a dotted full name; empty for an absent name or one without a '.'.
    static std::string GetTypeName(std::string_view fullName);
    // Composite formatting without arguments: doubled braces fold to one, single braces stay.
    static std::string FoldBraces(std::string_view text);

    static void Log(std::string_view log, std::string_view paramType = {}, LogType type = LogType::Log);
    static void LogWarning(std::string_view log, std::string_view paramType = {});
    static void LogError(std::string_view log, std::string_view paramType = {});
    static void LogException(const std::exception& e);

    template <class T>
    static void Log(std::string_view log, std::string_view paramType = {}, LogType type = LogType::Log) {
        LogTyped(FullNameOf<T>(), log, paramType, type);
    }
    template <class T>
    static void LogWarning(std::string_view log, std::string_view paramType = {}) {
        LogTyped(FullNameOf<T>(), log, paramType, LogType::Warning);
    }
    template <class T>
    static void LogError(std::string_view log, std::string_view paramType = {}) {
        LogTyped(FullNameOf<T>(), log, paramType, LogType::Error);
    }
    // Logs an exception whose message is T's short name, with `e` as its inner exception.
    template <class T>
    static void LogException(const std::exception& e) {
        LogExceptionNamed(FullNameOf<T>(), e);
    }

    static void LogTyped(std::string_view ownerFullName, std::string_view log, std::string_view paramType,
                         LogType type);
    static void LogExceptionNamed(std::string_view ownerFullName, const std::exception& e);

private:
    static void Write(LogType type, const std::string& text);
};

}  // namespace Architecture::Extensions
