#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Subscription.h"
#include "engine/host/Host.h"
#include "engine/scene/World.h"
#include "support/base/ManualClock.h"
#include "support/base/TempFolder.h"

namespace Testing {

/// A host and a world without graphics, in a temporary data folder and on a clock that moves only with the frames.
/// A test class derives from it beside `testing::Test`, or a test holds one.
class HostFixture {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    HostFixture();
    virtual ~HostFixture();

    Engine::Host& Host() const { return Engine::Host::Current(); }
    Engine::World& World() const { return Engine::World::Current(); }
    Engine::Container& Project() { return World().ProjectContainer(); }
    ManualClock& Clock() { return _clock; }

    /// An object in the scene that is always there; its components are injected from `Project()`.
    Engine::GameObject& AddObject(std::string name = "Object");

    /// A component on a new object of its own.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        return AddObject().AddComponent<T>(std::forward<Arguments>(arguments)...);
    }

    /// Registers a scene and runs frames until it is loaded.
    Engine::Scene& LoadScene(const std::string& name, std::function<void(Engine::Scene&)> install);
    void UnloadScene(const std::string& name);

    void StepFrame(double seconds = FrameSeconds);
    void StepFrames(int count);

    /// As many frames as last that long.
    void StepSeconds(double seconds);

    /// False when the condition still fails after that much game time. Frames are spaced by a little real time, so
    /// that other threads and the network keep up.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double timeoutSeconds = 60);

    /// Runs frames in which no time passes until the condition holds, so that work on other threads and across the
    /// network meets none of the game's time limits, however slowly it goes. Throws when it never comes.
    void Pump(const std::function<bool()>& isDone);

    /// Ends the world and the host, and starts new ones on the same data folder.
    void Restart();

    /// The errors and exceptions that the console has had since the last call.
    std::vector<std::string> TakeErrors();

    /// Links are noted here, and never opened.
    std::vector<std::string> OpenedUrls;

protected:
    /// For a fixture that brings its own host and world, and calls `Restart` to start them.
    struct NotStarted {};
    explicit HostFixture(NotStarted);

private:
    /// Ends the host and the world, if there are any, and makes new ones.
    virtual void Start(const std::filesystem::path& dataFolder);
    virtual void RunFrame() { _world->RunFrame(); }

    ManualClock _clock;
    TempFolder _folder;
    std::mutex _errorsMutex;
    std::vector<std::string> _errors;
    Base::Subscription _consoleSubscription;
    std::optional<Engine::Host> _host;
    std::optional<Engine::World> _world;
};

}  // namespace Testing
