#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "base/Value.h"
#include "core/util/Shapes.h"
#include "core/util/StringUtil.h"

namespace Korvane::Core::JsonUtil {

/// A number as JSON text. NaN and the infinities, which JSON cannot hold, give "null".
std::string NumberText(float number);
std::string NumberText(double number);

/// Appends whole values to a text, in pure ASCII.
class JsonSerializer {
public:
    JsonSerializer(std::string& builder, bool makeHumanReadable)
        : _builder(builder), _makeHumanReadable(makeHumanReadable) {}

    template <class T>
    static std::string Serialize(const T& value, bool makeHumanReadable) {
        std::string text;
        JsonSerializer(text, makeHumanReadable).Write(value);
        return text;
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::same_as<T, Base::Value>) {
            WriteValue(value);
        } else if constexpr (Util::Nothing<T>) {
            _builder += "null";
        } else if constexpr (Util::MapLike<T>) {
            WriteObject(value);
        } else if constexpr (Util::SequenceLike<T>) {
            WriteArray(value);
        } else if constexpr (Util::Nullable<T>) {
            value ? Write(*value) : Write(nullptr);
        } else if constexpr (std::same_as<T, bool>) {
            _builder += value ? "true" : "false";
        } else if constexpr (std::floating_point<T>) {
            _builder += NumberText(value);
        } else if constexpr (std::integral<T> && !std::same_as<T, char>) {
            _builder += std::to_string(value);
        } else {
            WriteText(value);
        }
    }

    /// Writes the value's own text as a string.
    void WriteText(const auto& value) { WriteString(Util::StringUtil::ToStringInvariant(value)); }

    // The pieces of an object, for a caller that writes its members one at a time.
    void BeginObject();
    void BeginMember(std::string_view key, bool isFirst);
    void EndObject();

private:
    void WriteObject(const auto& map) {
        BeginObject();
        bool isFirst = true;
        for (const auto& [key, value] : map) {
            BeginMember(Util::StringUtil::ToStringInvariant(key), std::exchange(isFirst, false));
            Write(value);
        }
        EndObject();
    }

    /// An error ends the array after its last whole element, and the rest of the document is still written.
    void WriteArray(const auto& sequence) {
        _builder += '[';
        const int depth = _depth;
        std::size_t wholeLength = _builder.size();
        try {
            bool isFirst = true;
            for (const auto& element : sequence) {
                if (!std::exchange(isFirst, false)) _builder += ',';
                Write(element);
                wholeLength = _builder.size();
            }
        } catch (...) {
            ReportArrayError(std::current_exception());
            _builder.resize(wholeLength);
            _depth = depth;
        }
        _builder += ']';
    }

    void WriteValue(const Base::Value& value);
    void WriteString(std::string_view text);
    void Indent();
    static void ReportArrayError(const std::exception_ptr& error);

    std::string& _builder;
    bool _makeHumanReadable;
    int _depth = 0;
};

}  // namespace Korvane::Core::JsonUtil
