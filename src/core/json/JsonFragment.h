#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "core/json/JsonWriterBase.h"

namespace Korvane::Core::JsonUtil {

/// A piece of JSON text that is its own writer, and can be copied, compared and spliced into another writer.
class JsonFragment final : public JsonWriterBase {
public:
    JsonFragment() : JsonFragment(false) {}
    /// A template, so that a string literal is never taken for the flag.
    explicit JsonFragment(std::same_as<bool> auto prettyPrint) : JsonWriterBase(prettyPrint) {
        _text.reserve(InitialCapacity);
    }
    /// Validates the text, and throws when it is not JSON.
    explicit JsonFragment(std::string_view json, bool prettyPrint = false) : JsonFragment(prettyPrint) {
        WriteSerialized(json);
    }

    const std::string& ToString() const { return _text; }
    void WriteTo(std::string& builder) const { builder += _text; }

    bool operator==(const JsonFragment& other) const { return _text == other._text; }

private:
    static constexpr std::size_t InitialCapacity = 64;

    void Emit(std::string_view text) override { _text += text; }

    std::string _text;
};

}  // namespace Korvane::Core::JsonUtil

template <>
struct std::hash<Korvane::Core::JsonUtil::JsonFragment> {
    std::size_t operator()(const Korvane::Core::JsonUtil::JsonFragment& json) const {
        return std::hash<std::string>{}(json.ToString());
    }
};
