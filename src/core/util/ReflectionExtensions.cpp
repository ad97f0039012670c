/*
 * Reads run-time type information through the Itanium C++ ABI: casts to its type_info subclasses
 * reveal bases and enums, the demangled name reveals templates, and the dynamic loader names the
 * module.
 */
#include "core/util/ReflectionExtensions.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>
#include <dlfcn.h>

namespace Korvane::Core::Util::ReflectionExtensions {

const std::type_info* GetBaseType(const std::type_info& type) {
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) return single->__base_type;
    const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type);
    // This form covers bases that are several, virtual or not public, so its array has at least
    // one entry.
    return several ? several->__base_info[0].__base_type : nullptr;
}

bool IsEnum(const std::type_info& type) {
    return dynamic_cast<const abi::__enum_type_info*>(&type) != nullptr;
}

bool IsGenericType(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    // A name that cannot be demangled is null and counts as not generic.
    return name && std::string_view(name.get()).ends_with('>');
}

std::filesystem::path GetAssembly(const std::type_info& type) {
    Dl_info module{};
    return dladdr(&type, &module) != 0 && module.dli_fname ? module.dli_fname : "";
}

}  // namespace Korvane::Core::Util::ReflectionExtensions
