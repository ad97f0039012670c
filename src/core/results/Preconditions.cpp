#include "core/results/Preconditions.h"

#include <memory>
#include <mutex>

namespace Korvane::Core::ErrorHandling::Preconditions {
namespace {

using FailCallback = std::function<void(const std::string&)>;

std::mutex callbackMutex;
std::shared_ptr<const FailCallback> preconditionFailCallback;

std::shared_ptr<const FailCallback> CurrentCallback() {
    std::lock_guard lock(callbackMutex);
    return preconditionFailCallback;
}

}  // namespace

void EnablePreconditionFailCallback(FailCallback callback) {
    auto replacement = callback ? std::make_shared<const FailCallback>(std::move(callback)) : nullptr;
    std::lock_guard lock(callbackMutex);
    preconditionFailCallback.swap(replacement);
}

void DisablePreconditionFailCallback() {
    EnablePreconditionFailCallback(nullptr);
}

PreconditionsResult Detail::Fail(std::string_view defaultMessage, std::string_view customMessage) {
    std::string text = Base::Format("Precondition Failed! {0} {1}", defaultMessage, customMessage);
    if (const auto callback = CurrentCallback()) (*callback)(text);
    return {std::move(text)};
}

}  // namespace Korvane::Core::ErrorHandling::Preconditions
