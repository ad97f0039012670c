#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvane::Core::JsonUtil {

class JsonFragment;

/// Streaming JSON output: the writer adds the separators, the escapes and any indentation.
class IJsonWriter {
public:
    virtual ~IJsonWriter() = default;

    virtual void ArrayBegin() = 0;
    virtual void ArrayEnd() = 0;
    virtual void ObjectBegin() = 0;
    virtual void ObjectEnd() = 0;
    virtual void ObjectKey(std::string_view key) = 0;

    virtual void WriteNull() = 0;
    /// Splices in a value or, where a key is expected, a run of members. Blank text changes nothing.
    /// Validating drops the whitespace and throws on text that is not JSON.
    virtual void WriteSerialized(std::string_view json, bool validate = true) = 0;

    /// A template, so that a pointer is never taken for a bool.
    template <std::integral Integer>
    void Write(Integer value) {
        if constexpr (std::same_as<Integer, bool>) {
            WriteBool(value);
        } else {
            WriteInteger(static_cast<std::int64_t>(value));
        }
    }
    /// Seven significant digits; NaN and the infinities are written as null.
    void Write(float value);
    /// Fifteen significant digits; NaN and the infinities are written as null.
    void Write(double value);
    void Write(std::string_view text) { WriteString(text); }
    /// Splices in the fragment's text as it stands.
    void Write(const JsonFragment& json);
    template <class T>
    void Write(const std::optional<T>& value) {
        value ? Write(*value) : WriteNull();
    }

    template <class T>
    void Put(std::string_view key, const T& value) {
        ObjectKey(key);
        Write(value);
    }
    void Put(std::string_view key, const JsonFragment& json);
    void PutNull(std::string_view key);
    /// Blank text is no value, so the member is left out.
    void PutSerialized(std::string_view key, std::string_view json, bool validate = true);

protected:
    virtual void WriteString(std::string_view text) = 0;
    /// Writes a number or a keyword as one value.
    virtual void WriteLiteral(std::string_view literal) = 0;

private:
    void WriteBool(bool value) { WriteLiteral(value ? "true" : "false"); }
    void WriteInteger(std::int64_t value);
};

}  // namespace Korvane::Core::JsonUtil
