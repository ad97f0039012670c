#include "runtime/services/compliance/CompliancePinCache.h"

#include "core/util/TimeUtil.h"
#include "runtime/tasks/KTaskExtensions.h"

namespace Korvane::Kdk::Services::Compliance {
namespace {

using namespace Core::ErrorHandling;
using namespace Core::Util;

std::string TimeKeyOf(const std::string& pinKey) {
    return pinKey + "_timestamp";
}

}  // namespace

CompliancePinCache::CompliancePinCache(PreferencesBase& preferences, ComplianceServiceBase& complianceService,
                                       Common::ServiceClientBase& serviceClient)
    : _preferences(preferences), _complianceService(complianceService), _serviceClient(serviceClient) {}

Base::Task<PinResult> CompliancePinCache::Get(std::optional<Common::Pid> appAuthPlayerId) {
    if (const auto check = Preconditions::HasUserOrInternalAuth(_serviceClient, appAuthPlayerId); !check) {
        return Base::TaskFromResult(PinResult::Error(ComplianceErrorData::PreconditionFailure(check.ErrorMessage)));
    }
    const Common::Pid playerId = appAuthPlayerId ? *appAuthPlayerId : _serviceClient.Session()->PlayerId();
    const std::string key = Base::Format("compliance_pin_{0}_{1}", _serviceClient.Settings().KorvaneAppId, playerId);
    if (const auto pin = FindFresh(key)) return Base::TaskFromResult(PinResult::Success(*pin));

    auto store = Guard([this, key](const std::string& pin) { Store(key, pin); });
    auto keep = [store](const Base::Task<GeneratePinResult>& request) mutable {
        const GeneratePinResult& generated = request.Result();
        if (!generated.IsSuccessful()) return PinResult::Error(*generated.ErrorInfo());
        const std::string pin = generated.SuccessValue().Pin.value_or("");
        if (pin.empty()) return PinResult::Error(ComplianceErrorData::ClientSide("The response has no PIN."));
        store(pin);
        return PinResult::Success(pin);
    };
    return Core::Tasks::KTaskExtensions::CallbackOrForwardErrors(_complianceService.PlayerGeneratePin(appAuthPlayerId),
                                                                 std::move(keep));
}

std::optional<std::string> CompliancePinCache::FindFresh(const std::string& key) const {
    if (!_preferences.HasKey(key) || !_preferences.HasKey(TimeKeyOf(key))) return std::nullopt;
    const auto storedAt = TimeUtil::TimestampToDateTime(static_cast<double>(_preferences.GetLong(TimeKeyOf(key))));
    if (TimeUtil::CurrentDateTime() >= storedAt + CacheTimeSpanMax) return std::nullopt;
    return _preferences.GetString(key);
}

void CompliancePinCache::Store(const std::string& key, const std::string& pin) {
    _preferences.SetString(key, pin);
    _preferences.SetLong(TimeKeyOf(key), TimeUtil::CurrentTimestamp());
    _preferences.Save();
}

}  // namespace Korvane::Kdk::Services::Compliance
