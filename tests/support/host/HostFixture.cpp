#include "support/host/HostFixture.h"

#include <chrono>
#include <thread>

#include "base/Exception.h"
#include "base/Numbers.h"
#include "engine/host/Console.h"
#include "engine/host/HttpPump.h"

namespace Testing {

HostFixture::HostFixture() {
    _consoleSubscription =
        Engine::Console::OnMessage().Subscribe([this](Engine::LogKind kind, const std::string& text) {
            if (kind != Engine::LogKind::Error && kind != Engine::LogKind::Exception) return;
            const std::lock_guard lock(_errorsMutex);
            _errors.push_back(text);
        });
    Restart();
}

HostFixture::~HostFixture() = default;

Engine::GameObject& HostFixture::AddObject(std::string name) {
    return _world->PersistentScene().AddObject(std::move(name));
}

Engine::Scene& HostFixture::LoadScene(const std::string& name, std::function<void(Engine::Scene&)> install) {
    _world->RegisterScene(name, {.Install = std::move(install)});
    const auto load = _world->LoadScene(name);
    if (!StepUntil([&] { return load->IsDone(); }) || load->HasFailed()) {
        throw Base::InvalidOperationException("The scene " + name + " did not load");
    }
    return *_world->FindScene(name);
}

void HostFixture::UnloadScene(const std::string& name) {
    const auto unload = _world->UnloadScene(name);
    if (!StepUntil([&] { return unload->IsDone(); }) || unload->HasFailed()) {
        throw Base::InvalidOperationException("The scene " + name + " did not unload");
    }
}

void HostFixture::StepFrame(double seconds) {
    _clock.AdvanceSeconds(seconds);
    _world->RunFrame();
}

void HostFixture::StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) StepFrame();
}

void HostFixture::StepSeconds(double seconds) {
    StepFrames(Base::RoundToInt<int>(seconds / FrameSeconds));
}

bool HostFixture::StepUntil(const std::function<bool()>& condition, double timeoutSeconds) {
    constexpr int NetworkPatienceMilliseconds = 5;
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= timeoutSeconds) return false;
        _host->Http().WaitForActivity(NetworkPatienceMilliseconds);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        StepFrame();
    }
    return true;
}

void HostFixture::Restart() {
    _world.reset();
    _host.reset();
    _host.emplace(Engine::HostSettings{.DataPath = _folder.Path()});
    _host->SetUrlOpener([this](const std::string& url) {
        OpenedUrls.push_back(url);
        return true;
    });
    _world.emplace(*_host);
}

std::vector<std::string> HostFixture::TakeErrors() {
    const std::lock_guard lock(_errorsMutex);
    return std::exchange(_errors, {});
}

}  // namespace Testing
