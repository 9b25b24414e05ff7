#pragma once

#include <exception>
#include <string>

namespace Platform {

// The message of a captured error, for log lines.
inline std::string ErrorText(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace Platform
