#pragma once

#include <filesystem>
#include <type_traits>
#include <typeinfo>

/// Questions about a type that is known only at run time, answered from the compiler's type information.
namespace Korvane::Core::Util::ReflectionExtensions {

enum class MemberType { Field, Method };

/// The first direct base class, or null.
const std::type_info* GetBaseType(const std::type_info& type);

bool IsEnum(const std::type_info& type);

/// Whether it is an instance of a template.
bool IsGenericType(const std::type_info& type);

/// The program or shared library that defines the type; empty when the loader cannot tell.
std::filesystem::path GetAssembly(const std::type_info& type);

template <class Member, class Class>
constexpr MemberType GetMemberType(Member Class::*) {
    return std::is_function_v<Member> ? MemberType::Method : MemberType::Field;
}

}  // namespace Korvane::Core::Util::ReflectionExtensions
