/*
 * Looks headers up by a linear scan that ignores case, so a name has one entry, which keeps its
 * first spelling.
 */
#include "runtime/web/WebHeaders.h"

#include "base/Text.h"

namespace Korvane::Core::Net {

std::string& WebHeaders::operator[](std::string_view name) {
    for (auto& [known, value] : _entries) {
        if (Base::EqualsIgnoreCase(known, name)) return value;
    }
    // Adding an entry may move the others, so a reference returned earlier must not be used after
    // this.
    return _entries.emplace_back(name, "").second;
}

std::optional<std::string> WebHeaders::Find(std::string_view name) const {
    for (const auto& [known, value] : _entries) {
        if (Base::EqualsIgnoreCase(known, name)) return value;
    }
    return std::nullopt;
}

bool WebHeaders::IsCredential(std::string_view name) {
    return Base::EqualsIgnoreCase(name, "Authorization") || Base::EqualsIgnoreCase(name, "x-token");
}

}  // namespace Korvane::Core::Net
