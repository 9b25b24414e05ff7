#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

// The C++ name of a type with its namespaces joined by dots ("World.Workshop"), for messages about
// types that declare no name of their own.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace Platform
