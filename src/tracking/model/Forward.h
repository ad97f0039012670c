#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Core::JsonUtil {
class JsonFragment;
}

namespace Korvane::Core::Net {
class NetPackageBase;
class NetStatusBase;
}  // namespace Korvane::Core::Net

namespace Korvane::Core::Util {
class IHeartBeat;
class PreferencesBase;
class ThreadDispatcherBase;
struct BatcherSettings;
}  // namespace Korvane::Core::Util

namespace Korvane::Kdk::Services::Common {
class ServiceClientBase;
class ServicesCommonPackageBase;
}  // namespace Korvane::Kdk::Services::Common

namespace Korvane::Kdk::Services::Track {

using Common::ServiceClientBase;
using Core::JsonUtil::JsonFragment;
using Core::Util::BatcherSettings;

class StandardPropsStrategyBase;
class TrackAppLoadIdProviderBase;
class TrackCallBase;
class TrackCallFactoryBase;
class TrackEventBase;
class TrackHooks;
class TrackServiceBase;

using TrackCallPtr = std::shared_ptr<TrackCallBase>;
using TrackCallList = std::vector<TrackCallPtr>;
using TrackEventPtr = std::shared_ptr<TrackEventBase>;
using TrackEventList = std::vector<TrackEventPtr>;

/// A text whose absence shows on the wire, as null. A plain string that is empty is left out or refused.
using NullableText = std::optional<std::string>;

}  // namespace Korvane::Kdk::Services::Track
