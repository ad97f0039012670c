/*
 * Ties the application's services to one current host and passes system events on to their
 * listeners. Construction claims the data folder first, as the device facts and preferences are
 * read from it. Each frame, `BeginFrame` moves the clock and then HTTP, and `EndFrame` saves
 * preferences and settles requests to quit.
 */
#include "engine/host/Host.h"

#include <csignal>
#include <utility>

#include "base/Exception.h"
#include "engine/host/Console.h"
#include "engine/host/HttpPump.h"
#include "engine/host/SystemUrlOpener.h"

namespace Engine {
namespace {

std::atomic<Host*> currentHost = nullptr;
std::atomic<bool> quitSignalled = false;

// Runs while the members are being initialized, so a second host is refused before it touches a
// data folder.
std::filesystem::path DataPathFor(const HostSettings& settings) {
    if (currentHost) throw Base::InvalidOperationException("There is a host already");
    return settings.DataPath.empty() ? DataFolder::DefaultFor(settings.ApplicationName) : settings.DataPath;
}

}  // namespace

Host::Host(HostSettings settings)
    : _settings(std::move(settings)),
      _dataFolder(DataPathFor(_settings)),
      _device(Device::Describe(DataPath())),
      _preferences(DataPath() / "preferences.txt"),
      _http(std::make_unique<HttpPump>()),
      _urlOpener(SystemUrlOpener()) {
    // Set last, so a constructor that throws leaves no current host behind.
    currentHost = this;
}

Host::~Host() {
    // The members are destroyed after this, and by then `Current` throws.
    currentHost = nullptr;
}

Host& Host::Current() {
    Host* host = currentHost;
    if (!host) throw Base::InvalidOperationException("There is no host");
    return *host;
}

Host* Host::Find() {
    return currentHost;
}

bool Host::OpenUrl(const std::string& url) {
    const bool opened = _urlOpener(url);

    // The link itself may hold a token, and stays out of the log.
    if (!opened) Console::Warning("A link could not be opened");
    return opened;
}

void Host::QuitOnSignals() {
    struct sigaction action {};
    // A signal handler may do very little, so it only sets a flag, which `EndFrame` picks up.
    action.sa_handler = [](int) { quitSignalled = true; };

    // A second signal ends a process that does not answer the first.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void Host::SetFocus(bool focused) {
    if (std::exchange(_focused, focused) != focused) LogFaults([&] { OnFocusChange.Raise(focused); });
}

void Host::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    LogFaults([&] { OnPauseChange.Raise(paused); });
    // Comes after the handlers, so that what they change in the preferences is saved too.
    if (paused) _preferences.Save();
}

void Host::PressBack() {
    LogFaults([this] { OnBack.Raise(); });
}

void Host::OpenDeepLink(const std::string& url) {
    LogFaults([&] { OnDeepLink.Raise(url); });
}

void Host::BeginFrame() {
    _clock.BeginFrame();
    _http->Pump(_reachability != Engine::Reachability::NotReachable);
}

void Host::EndFrame() {
    _preferences.SaveIfDue(_clock.UnscaledNow());
    if (quitSignalled.exchange(false)) RequestQuit();
    // `_quit` is set before the event is raised, so handlers already see `HasQuit` as true, and
    // later frames return here without raising `OnQuit` again.
    if (!_quitRequested || std::exchange(_quit, true)) return;
    LogFaults([this] { OnQuit.Raise(); });
    _preferences.Save();
}

}  // namespace Engine
