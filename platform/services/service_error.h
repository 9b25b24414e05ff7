#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

enum class ServiceErrorKind {
    // The account or access code was refused.
    Authentication,
    // The request reached the service and failed there.
    Request,
    // No network reachability.
    Network,
    NotSignedIn,
    NotInitialised,
    InvalidArgument,
    NotFound,
    Internal,
};

const char* ToString(ServiceErrorKind kind);

// The failure of a service call; awaiting a failed service task throws it.
class ServiceError : public std::runtime_error {
public:
    ServiceError(ServiceErrorKind kind, int code, const std::string& message)
        : std::runtime_error(message), _kind(kind), _code(code) {}

    ServiceErrorKind Kind() const { return _kind; }
    int Code() const { return _code; }

private:
    ServiceErrorKind _kind;
    int _code;
};

}  // namespace Platform
