#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "base/Format.h"
#include "core/json/JsonFragment.h"
#include "tracking/model/calls/CallFields.h"

namespace Korvane::Kdk::Services::Track {

/// Appends the members of a call's body, each encoded as its type is on the wire.
class BodyWriter {
public:
    explicit BodyWriter(JsonFragment& json) : _json(json) {}

    /// An absent value is written as null.
    template <class T>
    BodyWriter& Put(std::string_view key, const T& value) {
        _json.ObjectKey(key);
        Write(value);
        return *this;
    }

    /// Leaves out an absent value and an empty text.
    template <class T>
    BodyWriter& PutIfSet(std::string_view key, const std::optional<T>& value) {
        if (!value) return *this;
        if constexpr (std::same_as<T, std::string>) {
            return PutIfSet(key, *value);
        } else {
            return Put(key, *value);
        }
    }
    BodyWriter& PutIfSet(std::string_view key, const std::string& text) {
        return text.empty() ? *this : Put(key, text);
    }

    /// The same, with a number or a flag in quotes.
    template <class T>
    BodyWriter& PutTextIfSet(std::string_view key, const std::optional<T>& value) {
        if (!value) return *this;
        JsonFragment plain;
        BodyWriter(plain).Write(*value);
        return Put(key, plain.ToString());
    }

    /// The time of the call, which is now unless another is given.
    BodyWriter& PutCallTime(const std::optional<Base::DateTime>& time);

    BodyWriter& WriteTaxonomy(const Taxonomy& taxonomy);
    BodyWriter& WriteOverrideTaxonomy(const Taxonomy& overrideTaxonomy);

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (requires { TrackEnums::StringValue(value); }) {
            _json.Write(TrackEnums::StringValue(value));
        } else if constexpr (std::is_enum_v<T>) {
            _json.Write(static_cast<int>(value));
        } else {
            _json.Write(value);
        }
    }

    /// The items of a list are always texts.
    template <class T>
    void Write(const std::vector<T>& items) {
        _json.ArrayBegin();
        for (const T& item : items) _json.Write(Base::ToString(item));
        _json.ArrayEnd();
    }

    void Write(Base::DateTime time);
    void Write(Common::Kid kid) { _json.Write(kid.Value()); }
    void Write(Common::Pid pid) { _json.Write(pid.ToString()); }
    void Write(const Common::Snuid& snuid) { _json.Write(snuid.ToString()); }

    JsonFragment& _json;
};

}  // namespace Korvane::Kdk::Services::Track
