#pragma once

#include <vector>

#include "engine/maths/Color.h"
#include "engine/scene/Component.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::UI::Timers {

/// The turn clock, shown on the side of whoever is on turn; it empties and changes colour.
class TimerView : public Engine::Component {
public:
    struct Look {
        Engine::Handle<Engine::GameObject> MyTimer;
        Engine::Handle<Engine::GameObject> OpponentTimer;
        std::vector<Engine::Handle<Engine::Image>> FillVisuals;
        /// Two or more colours, evenly spaced from the start of a turn to its end.
        std::vector<Engine::Color> TimerGradient;
    };

    explicit TimerView(Look look) : _look(std::move(look)) {}
    void Initialize(TimerData& timerData, MyPlayer& player, ISkerrowGame& game);

    /// The tutorial's switch. Once it is off again, the clock shows from the next turn on.
    void SetForceDisabled(bool disabled);

private:
    void OnStart() override;
    void OnUpdate() override { RefreshFill(); }

    void OnTimerActiveChanged(bool active);
    void RefreshFill();

    Look _look;
    TimerData* _timerData = nullptr;
    MyPlayer* _player = nullptr;
    ISkerrowGame* _game = nullptr;
    bool _forceDisabled = false;
};

}  // namespace Skerrow::Game::Views::UI::Timers
