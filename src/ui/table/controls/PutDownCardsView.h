#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/signals/TableSignals.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::UI::PutDownCards {

NAMED_ENUM(PutDownCardsButtonState, Invisible, Active, Disabled);

/// The button that puts the selected cards down. The lower name plate shows and hides it, by its state.
class PutDownCardsView : public Engine::Component {
public:
    struct Look {
        /// Its object holds its image too.
        Engine::Handle<Engine::Button> PutDownCardsButton;
        Engine::Handle<Engine::Text> ButtonText;
        /// The small card with the claimed rank.
        Engine::Handle<Engine::Image> ButtonCardImage;
        Engine::Handle<Engine::Text> ButtonCardText;
    };

    explicit PutDownCardsView(Look look) : _look(std::move(look)) {}
    void Initialize(MyPlayer& player, Engine::SignalBus& signalBus, CardViewsData& cardViewsData, ISkerrowGame& game);

    PutDownCardsButtonState State() const { return _state; }
    bool CanClickButton() const;
    /// The running claim, else the rank that is chosen, else "?".
    std::string GetCurrentRank() const;

    // The tutorial's switches.
    void SetForceDisabled(bool disabled);
    void SetForceHidden(bool hidden);

    void OnCardViewSelectionChanged() { RefreshState(); }
    void OnReconnect() { RefreshState(); }
    void OnRankSelected(const RankSelectionSignal& signal);
    void RefreshState();

    /// Raised at every refresh.
    Base::Event<PutDownCardsButtonState> OnStateChange;

private:
    void OnEnable() override;
    void OnStart() override { RefreshState(); }

    void OnPress();
    bool IsVisible() const;
    void SetState(PutDownCardsButtonState state, bool isLastRound);
    void RefreshColors();
    void SetJumping(bool jumping);

    Look _look;
    MyPlayer* _player = nullptr;
    Engine::SignalBus* _signalBus = nullptr;
    CardViewsData* _cardViewsData = nullptr;
    ISkerrowGame* _game = nullptr;

    PutDownCardsButtonState _state = PutDownCardsButtonState::Invisible;
    Rank _selectedRank = Rank::None;
    bool _forceDisabled = false;
    bool _forceHidden = false;
    Engine::OwnedTween _jumpTween;
};

}  // namespace Skerrow::Game::Views::UI::PutDownCards
