#pragma once

#include <string>
#include <vector>

#include "base/Exception.h"
#include "core/results/Preconditions.h"

namespace Testing {

/// Collects the texts of the preconditions that fail while it lives.
struct FailedPreconditions {
    FailedPreconditions() {
        Korvane::Core::ErrorHandling::Preconditions::EnablePreconditionFailCallback(
            [this](const std::string& text) { Texts.push_back(text); });
    }
    ~FailedPreconditions() { Korvane::Core::ErrorHandling::Preconditions::DisablePreconditionFailCallback(); }

    std::vector<std::string> Texts;
};

/// "TypeName: message" of what the action throws, or an empty text.
std::string Thrown(auto action) {
    try {
        action();
        return {};
    } catch (...) {
        return Base::Describe(std::current_exception());
    }
}

}  // namespace Testing
