#pragma once

#include <concepts>

#include "base/Value.h"
#include "core/device/DeviceKinds.h"
#include "runtime/services/Identifiers.h"
#include "tracking/model/Forward.h"

namespace Korvane::Kdk::Services::Track {

/// Gathers the data of a typed event, in order. Without a name and a version it builds nothing.
class TrackEventBuilder {
public:
    TrackEventBuilder(std::string eventName, std::string eventVersion);

    TrackEventBuilder& HighPriority();
    TrackEventBuilder& ClientDeviceTs(std::optional<std::int64_t> ts);

    /// A key that is already there keeps its place.
    TrackEventBuilder& Datum(std::string_view key, Base::Value value);

    /// For numbers, flags, networks, client kinds and ids.
    template <class T>
    TrackEventBuilder& DatumIfSet(std::string_view key, const std::optional<T>& value, bool asString) {
        if (!value) return *this;
        const Base::Value plain = Plain(*value);
        return Datum(key, asString ? Base::Value(TextOf(plain)) : plain);
    }
    TrackEventBuilder& DatumIfSet(std::string_view key, const NullableText& value);
    TrackEventBuilder& DatumIfSet(std::string_view key, const std::optional<Common::Snuid>& value);
    TrackEventBuilder& DatumSetEmptyIfNotSet(std::string_view key, const NullableText& value);

    /// Null unless there is data.
    TrackEventPtr Build() const;

private:
    template <class T>
    static Base::Value Plain(const T& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return value;
        } else {
            return value.Value();
        }
    }
    static std::string TextOf(const Base::Value& value);

    std::string _eventName;
    std::string _eventVersion;
    Base::Dictionary _data;
    bool _isValid;
    bool _highPriority = false;
    std::optional<std::int64_t> _clientDeviceTs;
};

}  // namespace Korvane::Kdk::Services::Track
