#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/Event.h"
#include "engine/host/DataFolder.h"
#include "engine/host/Device.h"
#include "engine/host/FrameClock.h"
#include "engine/host/Preferences.h"
#include "engine/host/Screen.h"

namespace Engine {

class HttpPump;

inline constexpr std::string_view EngineVersion = "1.0.0";

enum class Reachability { NotReachable, ViaCarrierNetwork, ViaLocalNetwork };

/// What a host is started with.
struct HostSettings {
    std::string ApplicationName = "application";
    std::string ApplicationVersion = "1.0.0";
    std::filesystem::path DataPath;  ///< Empty for the usual place.
    std::string LaunchUrl;           ///< The link that started the application, if one did.
};

/// The application's link to the system it runs on. One exists at a time, and it outlives the world.
class Host {
public:
    /// Throws when the data folder cannot be had.
    explicit Host(HostSettings settings);
    ~Host();

    /// Throws when there is no host, where `Find` gives null.
    static Host& Current();
    static Host* Find();

    const HostSettings& Settings() const { return _settings; }
    const std::filesystem::path& DataPath() const { return _dataFolder.Path(); }
    const Engine::Device& Device() const { return _device; }
    Engine::Preferences& Preferences() { return _preferences; }
    Engine::Screen& Screen() { return _screen; }
    FrameClock& Clock() { return _clock; }
    HttpPump& Http() { return *_http; }

    /// Any thread may ask. While nothing is reachable, HTTP requests fail as offline.
    Engine::Reachability Reachability() const { return _reachability; }
    void SetReachability(Engine::Reachability reachability) { _reachability = reachability; }

    /// Hands a link to the user's browser, or to the opener that was set; false when that fails.
    bool OpenUrl(const std::string& url);
    void SetUrlOpener(std::function<bool(const std::string&)> opener) { _urlOpener = std::move(opener); }

    bool HasFocus() const { return _focused; }
    bool IsPaused() const { return _paused; }

    /// Asks for the run to end once this frame is over; any thread may.
    void RequestQuit() { _quitRequested = true; }
    bool HasQuit() const { return _quit; }

    /// Makes SIGINT and SIGTERM ask to quit.
    static void QuitOnSignals();

    // What the window, or a test, reports. Each raises its event at once.
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    void PressBack();
    void OpenDeepLink(const std::string& url);

    /// The world calls these around each frame.
    void BeginFrame();
    void EndFrame();

    Base::Event<bool> OnFocusChange;
    Base::Event<bool> OnPauseChange;
    Base::Event<> OnBack;
    Base::Event<const std::string&> OnDeepLink;
    Base::Event<> OnQuit;

private:
    const HostSettings _settings;
    DataFolder _dataFolder;
    const Engine::Device _device;
    Engine::Preferences _preferences;
    Engine::Screen _screen;
    FrameClock _clock;
    std::unique_ptr<HttpPump> _http;
    std::function<bool(const std::string&)> _urlOpener;
    std::atomic<Engine::Reachability> _reachability = Engine::Reachability::ViaLocalNetwork;
    std::atomic<bool> _quitRequested = false;
    bool _focused = true;
    bool _paused = false;
    bool _quit = false;
};

}  // namespace Engine
