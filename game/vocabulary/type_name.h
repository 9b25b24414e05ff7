#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/readable_type_name.h"

namespace Architecture {

// Classes that are registered, saved or logged by name carry their dotted full type name
// ("World.Workshop"): container log lines, save keys and look-ups by name use it.
class ITypeNamed {
public:
    virtual ~ITypeNamed() = default;
    virtual std::string_view GetTypeFullName() const = 0;
};

template <class T>
concept HasTypeFullName = requires {
    { T::TypeFullName } -> std::convertible_to<std::string_view>;
};

template <class T>
constexpr std::string_view FullNameOf() {
    if constexpr (HasTypeFullName<T>) return T::TypeFullName;
    else return std::string_view{};
}

// The declared full name, or for interfaces and base types that declare none the dotted C++ name.
template <class T>
std::string_view NameForMessages() {
    if constexpr (HasTypeFullName<T>) {
        return T::TypeFullName;
    } else {
        static const std::string name = Platform::ReadableTypeName(typeid(T));
        return name;
    }
}

}  // namespace Architecture

// Declares the class's full type name, statically and for run-time look-ups.
#define IDLE_TYPE_NAME(name)                               \
    static constexpr std::string_view TypeFullName = name; \
    std::string_view GetTypeFullName() const override { return TypeFullName; }
