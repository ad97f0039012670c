#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace Base {

/// A compiled pattern over UTF-8 text, matched in linear time. Copies are cheap, and it is safe from any thread.
class Regex {
public:
    /// Throws `ArgumentException` for a malformed pattern.
    explicit Regex(std::string_view pattern);

    const std::string& Pattern() const;

    /// True if the pattern matches anywhere in the text.
    bool IsMatch(std::string_view text) const;

    /// The first match, followed by its groups.
    std::optional<std::vector<std::string>> Match(std::string_view text) const;

    /// Replaces every match; "\1" to "\9" in the replacement stand for the groups.
    std::string Replace(std::string text, std::string_view replacement) const;

private:
    std::shared_ptr<const re2::RE2> _compiled;
};

}  // namespace Base
