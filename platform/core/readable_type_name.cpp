/*
 * Demangles a type's name through the C++ ABI and turns each "::" into a dot, falling back to the
 * raw type.name() when demangling fails.
 */
#include "platform/core/readable_type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

}  // namespace Platform
