#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::Core::Net {

/// HTTP headers in the order in which they were first set. Names are compared without regard to case.
class WebHeaders {
public:
    using Entry = std::pair<std::string, std::string>;

    WebHeaders() = default;
    WebHeaders(std::initializer_list<Entry> entries) { SetAll(entries); }

    /// Adds the header, empty, if it is absent.
    std::string& operator[](std::string_view name);
    std::optional<std::string> Find(std::string_view name) const;

    template <class Entries>
    void SetAll(const Entries& entries) {
        for (const auto& [name, value] : entries) (*this)[name] = value;
    }

    /// Whether the header's value must stay out of every text.
    static bool IsCredential(std::string_view name);

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Korvane::Core::Net
