#pragma once

#include <string_view>

namespace Base {

/// The qualified name of a type, as the compiler writes it. The type may be incomplete.
template <class T>
constexpr auto QualifiedTypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const auto start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

/// The name of a type without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view name = QualifiedTypeName<T>();
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

/// What is known of a type at run time.
struct TypeInfo {
    std::string_view Name;
};

/// One address for each type. Unlike `typeid`, it works for a type that is only declared.
using TypeId = const TypeInfo*;

namespace Detail {
template <class T>
inline constexpr TypeInfo TypeInfoOf{TypeName<T>()};
}

template <class T>
constexpr TypeId TypeIdOf() {
    return &Detail::TypeInfoOf<T>;
}

}  // namespace Base
