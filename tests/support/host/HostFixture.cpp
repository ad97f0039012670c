/*
 * Runs an engine host and its world frame by frame, with waiting loops that leave other threads
 * and the network some real time between frames. Stepping, waiting and scene loading all come down
 * to StepFrame, which moves the clock before it runs the frame. Console errors are gathered from
 * construction on, and they outlive a restart, as do the clock, the data folder and the noted
 * links.
 */
#include "support/host/HostFixture.h"

#include <chrono>
#include <thread>

#include "base/Exception.h"
#include "base/Numbers.h"
#include "engine/host/Console.h"
#include "engine/host/HttpPump.h"

namespace Testing {

// The console is listened to before the first start, so that errors during it are kept. A virtual
// call from this constructor reaches only this class's Start, which is why a fixture that
// overrides it uses NotStarted and calls Restart itself.
HostFixture::HostFixture() : HostFixture(NotStarted{}) {
    Restart();
}

HostFixture::HostFixture(NotStarted) {
    _consoleSubscription =
        Engine::Console::OnMessage().Subscribe([this](Engine::LogKind kind, const std::string& text) {
            if (kind != Engine::LogKind::Error && kind != Engine::LogKind::Exception) return;
            // Messages may be logged on other threads while the test takes the list.
            const std::lock_guard lock(_errorsMutex);
            _errors.push_back(text);
        });
}

HostFixture::~HostFixture() = default;

Engine::GameObject& HostFixture::AddObject(std::string name) {
    return World().PersistentScene().AddObject(std::move(name));
}

Engine::Scene& HostFixture::LoadScene(const std::string& name, std::function<void(Engine::Scene&)> install) {
    World().RegisterScene(name, {.Install = std::move(install)});
    const auto load = World().LoadScene(name);
    // False from StepUntil means that loading never finished; a load that has finished may still
    // have failed, so both are asked.
    if (!StepUntil([&] { return load->IsDone(); }) || load->HasFailed()) {
        throw Base::InvalidOperationException("The scene " + name + " did not load");
    }
    return *World().FindScene(name);
}

void HostFixture::UnloadScene(const std::string& name) {
    const auto unload = World().UnloadScene(name);
    if (!StepUntil([&] { return unload->IsDone(); }) || unload->HasFailed()) {
        throw Base::InvalidOperationException("The scene " + name + " did not unload");
    }
}

void HostFixture::StepFrame(double seconds) {
    _clock.AdvanceSeconds(seconds);
    RunFrame();
}

void HostFixture::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) StepFrame();
}

void HostFixture::StepSeconds(double seconds) {
    // Rounded to whole frames: 0.55 seconds make 33, and less than half a frame makes none.
    StepFrames(Base::RoundToInt<int>(seconds / FrameSeconds));
}

bool HostFixture::StepUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    constexpr int NetworkPatienceMilliseconds = 5;
    // The condition is tested before the first frame, so one that already holds costs no game
    // time. The default of 60 seconds allows about 3600 frames.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= timeoutSeconds) return false;
        Host().Http().WaitForActivity(NetworkPatienceMilliseconds);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        StepFrame();
    }
    return true;
}

void HostFixture::Pump(const std::function<bool()>& isDone) {
    // Counted in rounds rather than seconds, so that a busy machine is given more time.
    constexpr int MostRounds = 10'000;
    for (int round = 0; !isDone(); ++round) {
        // The condition has just been tested once more after the last round. With at least a
        // millisecond of sleep in each, giving up takes ten seconds or longer.
        if (round == MostRounds) throw Base::TimeoutException("It never happened.");
        Host().Http().WaitForActivity(5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        StepFrame(0);
    }
}

void HostFixture::Restart() {
    Start(_folder.Path());
    // Set after every start, because the opener is given to the new host and not to the old.
    Host().SetUrlOpener([this](const std::string& url) {
        OpenedUrls.push_back(url);
        return true;
    });
}

void HostFixture::Start(const std::filesystem::path& dataFolder) {
    // The world was built on the host and so goes first. Both are gone before a new host opens the
    // same folder.
    _world.reset();
    _host.reset();
    _host.emplace(Engine::HostSettings{.DataPath = dataFolder});
    _world.emplace(*_host);
}

std::vector<std::string> HostFixture::TakeErrors() {
    const std::lock_guard lock(_errorsMutex);
    return std::exchange(_errors, {});
}

}  // namespace Testing
