#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/plugins/PluginCallbackResult.h"
#include "engine/scene/Component.h"

namespace Korvane::Core::EngineUtil {

/// The engine object to which native plugins send their replies; it hands each to the callback registered for its id.
/// The first use must be on the main thread, and later ones may be on any.
class PluginCallbackBridge final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "PluginCallbackBridge";
    static constexpr std::size_t MaxCallbacks = 1024;

    /// Made on first use, in the scene that is never unloaded.
    static PluginCallbackBridge& Instance();

    /// The id to send with the request; none when the callback is empty or the table is full.
    static std::optional<std::string> RegisterPluginCallback(std::function<void(const PluginCallbackResult&)> callback,
                                                             bool keepRegisteredOnCallback);
    static std::optional<std::string> RegisterCallback(std::function<void(const PluginCallbackData&)> callback,
                                                       bool keepRegisteredOnCallback);
    static bool UnregisterCallback(const std::string& callbackId);

    /// Takes a JSON object with "callbackId", "data" and "error". Anything else, or an unknown id, is dropped.
    void InvokeCallback(std::string_view rawResponse);

    /// Becomes the one bridge, or destroys its own object if there is one already.
    void SetInstance();

private:
    struct PluginCallback {
        std::function<void(const PluginCallbackResult&)> Callback;
        bool KeepRegisteredOnCallback = false;
    };

    void OnCreate() override { SetInstance(); }
    void OnDestroy() override;
    void OnMessage(std::string_view name, const std::string& text) override;
    std::optional<PluginCallback> TakeCallback(const std::string& callbackId);

    std::map<std::string, PluginCallback> _callbacks;
};

}  // namespace Korvane::Core::EngineUtil
