#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Format.h"

namespace Korvane::Core::ErrorHandling {

/// The outcome of a check: true when it passed, else it holds the failure's text.
struct PreconditionsResult {
    operator bool() const { return !ErrorMessage; }

    std::optional<std::string> ErrorMessage;
};

/// Checks of arguments and state that report instead of throwing.
/// The message is a pattern only when arguments follow it, and is only filled in when the check fails.
namespace Preconditions {

/// The callback is given the text of every failed check, on the thread that ran it.
void EnablePreconditionFailCallback(std::function<void(const std::string&)> callback);
void DisablePreconditionFailCallback();

/// There is no dialog to enable; this is accepted and has no effect.
inline void SetEnableModalDialog(bool) {}

namespace Detail {

PreconditionsResult Fail(std::string_view defaultMessage, std::string_view customMessage);

template <class... Args>
PreconditionsResult Check(bool holds, std::string_view defaultMessage, std::string_view message, const Args&... args) {
    if (holds) return {};
    if constexpr (sizeof...(Args) == 0) {
        return Fail(defaultMessage, message);
    } else {
        return Fail(defaultMessage, Base::Format(message, args...));
    }
}

}  // namespace Detail

PreconditionsResult True(bool statement, std::string_view message = {}, const auto&... args) {
    return Detail::Check(statement, "Statement is not true.", message, args...);
}

PreconditionsResult False(bool statement, std::string_view message = {}, const auto&... args) {
    return Detail::Check(!statement, "Statement is not false.", message, args...);
}

/// For pointers, handles and functions.
PreconditionsResult Null(const auto& object, std::string_view message = {}, const auto&... args) {
    return Detail::Check(!object, "Object is not null when it's supposed to be null.", message, args...);
}

PreconditionsResult NotNull(const auto& object, std::string_view message = {}, const auto&... args) {
    return Detail::Check(static_cast<bool>(object), "Object is null when it's supposed to be not null.", message,
                         args...);
}

/// For optional values.
PreconditionsResult NullStruct(const auto& value, std::string_view message = {}, const auto&... args) {
    return Detail::Check(!value.has_value(), "Nullable struct is not null when it's supposed to be null.", message,
                         args...);
}

PreconditionsResult NotNullStruct(const auto& value, std::string_view message = {}, const auto&... args) {
    return Detail::Check(value.has_value(), "Nullable struct is null when it's supposed to be not null.", message,
                         args...);
}

PreconditionsResult NullOrEmpty(std::optional<std::string_view> text, std::string_view message = {},
                                const auto&... args) {
    return Detail::Check(!text || text->empty(), "String is not null or empty when it's supposed to be null or empty.",
                         message, args...);
}

PreconditionsResult NotNullOrEmpty(std::optional<std::string_view> text, std::string_view message = {},
                                   const auto&... args) {
    return Detail::Check(text && !text->empty(), "String is null or empty when it's supposed to be not null or empty.",
                         message, args...);
}

/// The check with which every operation of a disposable object begins.
inline PreconditionsResult NotDisposed(bool disposed) {
    return False(disposed, "disposed");
}

PreconditionsResult HasUserAuth(const auto& serviceClient) {
    return Detail::Check(serviceClient.HasUserAuth(), "serviceClient has user auth.", {});
}

PreconditionsResult HasInternalAuth(const auto& serviceClient) {
    return Detail::Check(serviceClient.HasInternalAuth(), "serviceClient has internal auth.", {});
}

PreconditionsResult HasUserOrInternalAuth(const auto& serviceClient) {
    return True(serviceClient.HasUserAuth() || serviceClient.HasInternalAuth(),
                "serviceClient has user or internal auth.");
}

/// A call authenticated as a user must not name a player or user, and an internal one must.
template <class Id>
PreconditionsResult HasUserOrInternalAuth(const auto& serviceClient, const std::optional<Id>& id) {
    PreconditionsResult result = HasUserOrInternalAuth(serviceClient);
    if (result && serviceClient.HasUserAuth()) result = NullStruct(id);
    if (result && serviceClient.HasInternalAuth()) result = NotNullStruct(id);
    return result;
}

}  // namespace Preconditions
}  // namespace Korvane::Core::ErrorHandling
