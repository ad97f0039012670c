#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Korvane::Core::JsonUtil {

/// The body of a JSON string as written, decoded only on demand; decoding a bad escape throws.
class JsonString {
public:
    explicit JsonString(std::string text);
    JsonString(std::shared_ptr<const std::string> baseString, std::size_t offset, std::size_t escapedLength);

    const std::string& BaseString() const { return *_baseString; }
    std::size_t Offset() const { return _offset; }
    std::size_t EscapedLength() const { return _escapedLength; }
    bool IsEmpty() const { return _escapedLength == 0; }

    /// The length of the decoded text, in bytes.
    std::size_t Length() const;
    std::string ToString() const;
    /// A hash of the decoded text; never 0.
    std::int32_t GetHashCode() const;

    /// Compares the decoded text, stopping at the first difference.
    bool operator==(std::string_view text) const;
    /// Compares the slices as written: the same text with other escapes is unequal.
    bool operator==(const JsonString& other) const { return Escaped() == other.Escaped(); }

private:
    std::string_view Escaped() const { return {_baseString->data() + _offset, _escapedLength}; }
    template <class Visit>
    bool VisitDecodedRuns(Visit visit) const;

    std::shared_ptr<const std::string> _baseString;
    std::size_t _offset = 0;
    std::size_t _escapedLength = 0;
    mutable std::size_t _length = std::string::npos;
    mutable std::int32_t _hash = 0;
};

}  // namespace Korvane::Core::JsonUtil

template <>
struct std::hash<Korvane::Core::JsonUtil::JsonString> {
    std::size_t operator()(const Korvane::Core::JsonUtil::JsonString& text) const { return text.GetHashCode(); }
};
