#include "core/plugins/PluginCallbackBridge.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#include "core/collections/CollectionsUtil.h"
#include "core/json/Json.h"
#include "core/results/Preconditions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Korvane::Core::EngineUtil {
namespace {

namespace CollectionsUtil = Util::CollectionsUtil;
namespace Preconditions = ErrorHandling::Preconditions;

std::atomic<PluginCallbackBridge*> instance = nullptr;
std::mutex callbacksMutex;
// It outlasts any one bridge, so that a late reply never reaches another request's callback.
std::int64_t callbackIndex = 0;

/// Null when a number or an escape in it is malformed.
Base::Value ParseReply(std::string_view rawResponse) {
    try {
        return JsonUtil::Json::Deserialize(rawResponse);
    } catch (const Base::Exception&) {
        return nullptr;
    }
}

}  // namespace

PluginCallbackBridge& PluginCallbackBridge::Instance() {
    if (!instance) {
        Engine::GameObject& object = Engine::World::Current().PersistentScene().AddObject(ObjectName);
        object.AddComponent<PluginCallbackBridge>().SetInstance();
    }
    return *instance;
}

std::optional<std::string> PluginCallbackBridge::RegisterPluginCallback(
    std::function<void(const PluginCallbackResult&)> callback, bool keepRegisteredOnCallback) {
    if (!Preconditions::NotNull(callback, "callback")) return std::nullopt;
    PluginCallbackBridge& bridge = Instance();

    std::lock_guard lock(callbacksMutex);
    if (bridge._callbacks.size() >= MaxCallbacks) return std::nullopt;
    std::string id = std::to_string(++callbackIndex);
    bridge._callbacks.emplace(id, PluginCallback{std::move(callback), keepRegisteredOnCallback});
    return id;
}

std::optional<std::string> PluginCallbackBridge::RegisterCallback(
    std::function<void(const PluginCallbackData&)> callback, bool keepRegisteredOnCallback) {
    if (!Preconditions::NotNull(callback, "callback")) return std::nullopt;
    return RegisterPluginCallback(
        [callback](const PluginCallbackResult& result) { callback(PluginCallbackData(result)); },
        keepRegisteredOnCallback);
}

bool PluginCallbackBridge::UnregisterCallback(const std::string& callbackId) {
    PluginCallbackBridge* bridge = instance;
    if (!bridge) return false;

    // Declared before the lock, so that what the callback holds is destroyed outside it.
    decltype(_callbacks)::node_type removed;
    std::lock_guard lock(callbacksMutex);
    removed = bridge->_callbacks.extract(callbackId);
    return !removed.empty();
}

void PluginCallbackBridge::InvokeCallback(std::string_view rawResponse) {
    const Base::Value response = ParseReply(rawResponse);
    const auto* members = response.As<Base::Dictionary>();
    if (!members) return;

    const std::string id = CollectionsUtil::GetString(*members, "callbackId");
    if (const std::optional<PluginCallback> entry = TakeCallback(id)) {
        entry->Callback(
            {id, CollectionsUtil::GetObject(*members, "data"), CollectionsUtil::GetObject(*members, "error")});
    }
}

void PluginCallbackBridge::SetInstance() {
    PluginCallbackBridge* other = nullptr;
    if (instance.compare_exchange_strong(other, this)) {
        Object().SetName(ObjectName);
    } else if (other != this) {
        Object().DestroyNow();
    }
}

void PluginCallbackBridge::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PluginCallbackBridge::OnMessage(std::string_view name, const std::string& text) {
    if (name == "InvokeCallback") InvokeCallback(text);
}

std::optional<PluginCallbackBridge::PluginCallback> PluginCallbackBridge::TakeCallback(const std::string& callbackId) {
    std::lock_guard lock(callbacksMutex);
    const auto found = _callbacks.find(callbackId);
    if (found == _callbacks.end()) return std::nullopt;
    if (found->second.KeepRegisteredOnCallback) return found->second;
    return std::move(_callbacks.extract(found).mapped());
}

}  // namespace Korvane::Core::EngineUtil
