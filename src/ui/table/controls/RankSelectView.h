#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/TextStyle.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/cards/Rank.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::UI::RankSelect {

/// One rank's button, whose object holds its image too.
struct RankSelectEntryView {
    Engine::Handle<Engine::Button> Button;
    Engine::Handle<Engine::Text> Text;
};

/// The row of ranks from which the player chooses the claim that opens a round.
class RankSelectView : public Engine::Component {
public:
    struct Look {
        /// From the ace up.
        std::vector<RankSelectEntryView> Buttons;
        Engine::TextStyle DefaultTextMaterial;
        Engine::TextStyle SelectedTextMaterial;
        Engine::TextStyle DisabledTextMaterial;
        Engine::Color SelectedColor{1, 0.577f, 0};
        Engine::Color DisabledColor{1, 1, 1, 0.5f};
    };

    explicit RankSelectView(Look look) : _look(std::move(look)) {}
    void Initialize(MyPlayer& player, Engine::SignalBus& signalBus, ISkerrowGame& game, TutorialData& tutorialData);

    void OnReconnect() { RefreshState(); }
    void Show();
    void Hide();
    /// Stays hidden, and chooses the one rank that is left in the hand.
    void LastMoveShow();

    Rank SelectedRank() const { return _selectedRank; }
    /// Outside the tutorial, this also switches off the ranks that the player does not hold.
    void RankSelect(Rank rank);
    void OnButtonClick(Rank rank);
    /// Null for a rank without one.
    Engine::Button* GetButton(Rank rank) const;

    /// Switches off the buttons of all other ranks.
    void Highlight(Rank rank) { Highlight(static_cast<int>(rank), static_cast<int>(rank)); }
    void Highlight(int min, int max);

    /// Pulses to draw the eye, until a rank is chosen.
    void JumpAnimation();
    void ResetTweensAndScale();

    // The tutorial's switches: all presses are ignored, or those of the ranks that fail a test.
    bool InteractionDisabled = false;
    std::function<bool(Rank)> AnswersTo = [](Rank) { return true; };

private:
    void OnStart() override { RefreshState(); }

    void RefreshState();
    /// The indices of the buttons.
    std::vector<int> DoesNotHaveRankList() const;
    void SwitchOff(const RankSelectEntryView& entry) const;

    Look _look;
    MyPlayer* _player = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    ISkerrowGame* _game = nullptr;
    TutorialData* _tutorialData = nullptr;

    Rank _selectedRank = Rank::None;
    bool _hasJumped = false;
    Engine::OwnedTween _jumpTween;
    Engine::OwnedTween _resetTween;
};

}  // namespace Skerrow::Game::Views::UI::RankSelect
