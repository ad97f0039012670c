/*
 * Searches and replaces text with RE2. Copies of a Regex share one compiled pattern that is never
 * changed.
 */
#include "base/Regex.h"

#include <re2/re2.h>

#include "base/Exception.h"

namespace Base {

// Quiet stops RE2 from logging a bad pattern; the exception carries the error instead.
Regex::Regex(std::string_view pattern) : _compiled(std::make_shared<RE2>(pattern, RE2::Quiet)) {
    if (!_compiled->ok()) throw ArgumentException("Malformed pattern: " + _compiled->error());
}

const std::string& Regex::Pattern() const {
    return _compiled->pattern();
}

bool Regex::IsMatch(std::string_view text) const {
    return RE2::PartialMatch(text, *_compiled);
}

std::optional<std::vector<std::string>> Regex::Match(std::string_view text) const {
    // Slot 0 takes the whole match, so "(a)(b)?" needs three slots; on "xa" it gives "a", "a" and
    // an empty text for the group that took no part.
    std::vector<re2::StringPiece> groups(_compiled->NumberOfCapturingGroups() + 1);
    if (!_compiled->Match(text, 0, text.size(), RE2::UNANCHORED, groups.data(), static_cast<int>(groups.size()))) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    for (const re2::StringPiece& group : groups) texts.emplace_back(group.begin(), group.end());
    return texts;
}

std::string Regex::Replace(std::string text, std::string_view replacement) const {
    RE2::GlobalReplace(&text, *_compiled, replacement);
    return text;
}

}  // namespace Base
