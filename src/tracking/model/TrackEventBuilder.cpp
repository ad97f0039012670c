/*
 * Turns a name, a version and chained key and value pairs into one event whose data is JSON text.
 * The constructor's verdict gates every later Datum, so an invalid builder stays empty and ends in
 * a null from Build.
 */
#include "tracking/model/TrackEventBuilder.h"

#include <utility>

#include "core/json/Json.h"
#include "core/results/MultiPreconditions.h"
#include "core/util/TimeUtil.h"
#include "tracking/model/TrackEvent.h"
#include "tracking/model/TrackServiceConstants.h"

namespace Korvane::Kdk::Services::Track {

namespace Preconditions = Core::ErrorHandling::Preconditions;

TrackEventBuilder::TrackEventBuilder(std::string eventName, std::string eventVersion)
    : _eventName(std::move(eventName)), _eventVersion(std::move(eventVersion)) {
    Core::ErrorHandling::MultiPreconditions checks;
    checks.NotNullOrEmpty(_eventName, "eventName");
    checks.NotNullOrEmpty(_eventVersion, "eventVersion");
    _isValid = checks.IsSuccessful();
}

TrackEventBuilder& TrackEventBuilder::HighPriority() {
    _highPriority = true;
    return *this;
}

TrackEventBuilder& TrackEventBuilder::ClientDeviceTs(std::optional<std::int64_t> ts) {
    _clientDeviceTs = ts;
    return *this;
}

TrackEventBuilder& TrackEventBuilder::Datum(std::string_view key, Base::Value value) {
    // The key is checked first, so even an invalid builder tests it; a refused pair is dropped and
    // the chain goes on.
    if (Preconditions::NotNullOrEmpty(key, "key") && _isValid) _data[key] = std::move(value);
    return *this;
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, const NullableText& value) {
    // Null and empty text are both skipped here, whereas DatumSetEmptyIfNotSet stores "" for null.
    return value && !value->empty() ? Datum(key, *value) : *this;
}

TrackEventBuilder& TrackEventBuilder::DatumIfSet(std::string_view key, const std::optional<Common::Snuid>& value) {
    return value ? Datum(key, value->ToString()) : *this;
}

TrackEventBuilder& TrackEventBuilder::DatumSetEmptyIfNotSet(std::string_view key, const NullableText& value) {
    return Datum(key, value.value_or(""));
}

TrackEventPtr TrackEventBuilder::Build() const {
    // The device time does not count as data: a builder that was given only a time returns null.
    if (!Preconditions::False(_data.empty(), "track data is valid")) return nullptr;
    // The time goes into a copy, so Build leaves the builder unchanged and can run again; it
    // replaces a datum stored under the same key.
    Base::Dictionary data = _data;
    data[TrackServiceConstants::ClientDeviceTs] = _clientDeviceTs.value_or(Core::Util::TimeUtil::CurrentTimestamp());
    return std::make_shared<TrackEvent>(_eventName, _eventVersion, Core::JsonUtil::Json::Serialize(data),
                                        _highPriority);
}

std::string TrackEventBuilder::TextOf(const Base::Value& value) {
    if (const bool* flag = value.As<bool>()) return *flag ? "true" : "false";
    return value.ToString();
}

}  // namespace Korvane::Kdk::Services::Track
