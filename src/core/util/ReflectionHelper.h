#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Registry.h"
#include "core/collections/AutoCache.h"

/// Finds optional classes and operations by their qualified names, among those that were registered.
/// The first registration of a name holds, and a miss is remembered: register before anything looks.
namespace Korvane::Core::Util::ReflectionHelper {

namespace Detail {

template <class Signature>
Base::Registry<Signature>& Registered() {
    static Base::Registry<Signature> registry;
    return registry;
}

template <class Signature>
void Register(const std::string& name, std::function<Signature> function) {
    if (!Registered<Signature>().Find(name)) Registered<Signature>().Register(name, std::move(function));
}

template <class Signature>
std::function<Signature> FindCached(const std::string& name) {
    static AutoCache<std::string, std::function<Signature>> cache(
        [](const std::string& key) { return Registered<Signature>().Find(key); });
    return cache.GetOrCache(name);
}

template <class T, class... Args>
std::unique_ptr<T> TryCreate(const std::function<std::unique_ptr<T>(Args...)>& factory, Args... args) {
    try {
        return factory ? factory(std::move(args)...) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

inline std::string MethodName(std::string_view qualifiedTypeName, std::string_view methodName) {
    return std::string(qualifiedTypeName).append(".").append(methodName);
}

}  // namespace Detail

/// Lets `TryResolve<Contract>` make a `Class` from arguments of exactly the types `Args`.
template <class Contract, class Class, class... Args>
void RegisterType(const std::string& qualifiedTypeName) {
    Detail::Register<std::unique_ptr<Contract>(Args...)>(
        qualifiedTypeName, [](Args... args) { return std::make_unique<Class>(std::move(args)...); });
}

template <class Signature>
void RegisterStaticMethod(std::string_view qualifiedTypeName, std::string_view methodName,
                          std::function<Signature> method) {
    Detail::Register<Signature>(Detail::MethodName(qualifiedTypeName, methodName), std::move(method));
}

/// A new instance; null when the name is unknown, is no `T`, or its constructor throws.
template <class T, class... Args>
std::unique_ptr<T> TryResolve(const std::string& qualifiedTypeName, Args... args) {
    return Detail::TryCreate<T, Args...>(Detail::FindCached<std::unique_ptr<T>(Args...)>(qualifiedTypeName),
                                         std::move(args)...);
}

/// As `TryResolve`, but a miss is not remembered.
template <class T, class... Args>
std::unique_ptr<T> TryResolveUncached(const std::string& qualifiedTypeName, Args... args) {
    return Detail::TryCreate<T, Args...>(Detail::Registered<std::unique_ptr<T>(Args...)>().Find(qualifiedTypeName),
                                         std::move(args)...);
}

/// Empty when there is no such operation.
template <class Signature>
std::function<Signature> TryResolveStaticMethod(std::string_view qualifiedTypeName, std::string_view methodName) {
    return Detail::FindCached<Signature>(Detail::MethodName(qualifiedTypeName, methodName));
}

}  // namespace Korvane::Core::Util::ReflectionHelper
