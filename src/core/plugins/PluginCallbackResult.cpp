#include "core/plugins/PluginCallbackResult.h"

#include "core/json/Json.h"
#include "core/results/Preconditions.h"

namespace Korvane::Core::EngineUtil {
namespace {

Base::Value TextOrNull(const std::string* text) {
    return text ? Base::Value(*text) : Base::Value();
}

}  // namespace

PluginCallbackResult::PluginCallbackResult(std::string callbackId, Base::Value data, Base::Value error) {
    if (!ErrorHandling::Preconditions::NotNullOrEmpty(callbackId)) return;
    CallbackId = std::move(callbackId);
    _data = std::move(data);
    _error = std::move(error);
}

std::optional<std::string> PluginCallbackResult::AsJsonString() const {
    if (_data.IsNull()) return std::nullopt;
    return JsonUtil::Json::Serialize(
        Base::Dictionary{{"callbackId", CallbackId}, {"data", TextOrNull(Data())}, {"error", TextOrNull(Error())}});
}

PluginCallbackData::PluginCallbackData(const PluginCallbackResult& result)
    : PluginCallbackResult(result.CallbackId, TextOrNull(result.Data()), TextOrNull(result.Error())) {}

}  // namespace Korvane::Core::EngineUtil
