#pragma once

#include "engine/ui/Text.h"
#include "game/model/signals/ConnectionSignals.h"
#include "game/model/signals/MainScreenSignals.h"

namespace Skerrow::Game::Views {

class SegmentMeter;

/// The meter of the starts that games cost, and the time until the next one.
class MainScreenStartView : public Engine::Component {
public:
    static constexpr int MaxStarts = 10;
    static constexpr Engine::Color StartTimerColor{1, 1, 1};
    static constexpr Engine::Color UnlimitedStartTimerColor{1, 0.73f, 0.01f};

    struct Look {
        Engine::Handle<SegmentMeter> Meter;
        /// Takes the meter's place while starts are unlimited.
        Engine::Handle<Engine::GameObject> Unlimited;
        Engine::Handle<Engine::Text> RemainingTimeText;
    };

    explicit MainScreenStartView(Look look) : _look(std::move(look)) {}
    void Initialize(MyUserData& userData) { _userData = &userData; }

    void OnStatusRefresh(const MainScreenStatusRefreshSignal& signal);
    void OnConnectionStateChange(const ConnectionStateChangeSignal& signal);

private:
    void OnEnable() override { Reset(); }
    void OnUpdate() override;

    void Reset();
    void Animate();
    void ShowRemainingTime();

    Look _look;
    MyUserData* _userData = nullptr;
    bool _isUnlimited = false;
};

}  // namespace Skerrow::Game::Views
