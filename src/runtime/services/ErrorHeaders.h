#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "runtime/web/WebResponse.h"

namespace Korvane::Kdk::Services::Common {

/// Error values by a piece of the error key. The first entry that matches holds.
template <class TError>
using ErrorTable = std::vector<std::pair<std::string, TError>>;

/// The two headers with which the services describe an error; a missing one is empty.
struct ErrorHeaders {
    explicit ErrorHeaders(const Core::Net::IWebResponse& response)
        : Category(response.GetHeader("ERROR-CATEGORY").value_or("")),
          Message(response.GetHeader("ERROR-MESSAGE").value_or("")) {}

    bool IsEmpty() const { return Category.empty() && Message.empty(); }

    /// The service says that the account of the session no longer exists.
    bool NamesDeletedAccount() const {
        return Base::EqualsIgnoreCase(Category, "pbr.auth.Exception") &&
               Base::EqualsIgnoreCase(Message, "kis.account.accountNotFound");
    }

    std::string Key() const { return Category + "|" + Message; }

    template <class TError>
    std::optional<TError> FindIn(const ErrorTable<TError>& errors) const {
        const std::string key = Key();
        for (const auto& [piece, error] : errors) {
            if (Base::Contains(key, piece)) return error;
        }
        return std::nullopt;
    }

    std::string Category;
    std::string Message;
};

}  // namespace Korvane::Kdk::Services::Common
