/*
 * Drives the button that throws the selected cards. Turn changes, rank choices and the two force
 * flags all end in RefreshState, which works out visibility and clickability from the game, the
 * selection and the flags, then updates colours, caption, small card and pulse. A press acts on
 * the state stored by the last refresh and does not evaluate the rules again.
 */
#include "ui/table/controls/PutDownCardsView.h"

#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/cards/GameRules.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/players/MyPlayer.h"
#include "ui/table/cards/CardViewsData.h"
#include "ui/table/controls/ControlPulse.h"

namespace Skerrow::Game::Views::UI::PutDownCards {

using Engine::Color;
using enum PutDownCardsButtonState;

namespace {
constexpr Color DisabledButtonColor{0, 0, 0, 0.75f};
constexpr Color DisabledCardColor{1, 1, 1, 0.5f};
/// Makes room for the small card.
constexpr float ThrowCaptionX = -27.5f;
}  // namespace

void PutDownCardsView::Initialize(MyPlayer& player, Engine::SignalBus& signalBus, CardViewsData& cardViewsData,
                                  ISkerrowGame& game) {
    _player = &player;
    _signalBus = &signalBus;
    _cardViewsData = &cardViewsData;
    _game = &game;
    Follow(player.OnTurn, [this] { RefreshState(); });
    Follow(player.OnTurnEnd, [this] { RefreshState(); });
    Follow(_look.PutDownCardsButton->OnClick, [this] { OnPress(); });
}

void PutDownCardsView::OnEnable() {
    _look.ButtonText->SetColor(Color::White);
    _look.ButtonCardText->SetColor(Color::White);
}

// The start of a round needs a chosen rank; mid-round none is needed. With two cards selected and
// rank None, RoundStart gives false and MidRound true. Whose turn it is does not count here, as
// IsVisible checks that.
bool PutDownCardsView::CanClickButton() const {
    const GameState state = _game->State();
    const bool hasClaim =
        state == GameState::MidRound || (state == GameState::RoundStart && _selectedRank != Rank::None);
    return hasClaim && !_cardViewsData->SelectedCards().empty() && !_forceDisabled;
}

std::string PutDownCardsView::GetCurrentRank() const {
    // The rank already in play wins over the player's own choice; the question mark stands until
    // there is either.
    const Rank rank = _game->CurrentCardRank() != Rank::None ? _game->CurrentCardRank() : _selectedRank;
    return rank != Rank::None ? GameRules::RankToString(rank) : "?";
}

void PutDownCardsView::SetForceDisabled(bool disabled) {
    _forceDisabled = disabled;
    RefreshState();
}

void PutDownCardsView::SetForceHidden(bool hidden) {
    _forceHidden = hidden;
    RefreshState();
}

void PutDownCardsView::OnRankSelected(const RankSelectionSignal& signal) {
    _selectedRank = signal.SelectedRank;
    RefreshState();
}

void PutDownCardsView::RefreshState() {
    const bool canClick = CanClickButton();
    const bool isLastRound = _player->IsLastMove(_game->CurrentCardRank());
    const PutDownCardsButtonState stateIfVisible = canClick ? Active : Disabled;
    // Being hidden outranks being clickable, so a press outside the player's turn finds Invisible
    // and does nothing.
    SetState(IsVisible() ? stateIfVisible : Invisible, isLastRound);

    _look.ButtonCardImage->Object().SetActive(!isLastRound);
    _look.ButtonCardText->SetText(GetCurrentRank()).Object().SetActive(!isLastRound);
    SetJumping(canClick);
}

void PutDownCardsView::OnPress() {
    if (_state == Active) {
        // Mid-round the rank sent may be None, since CanClickButton asks for a choice only at the
        // start of a round.
        _signalBus->Fire(CardsDragDroppedSignal{_selectedRank});
    } else if (_state == Disabled) {
        _signalBus->Fire<ClickDiscardWhenDisabledSignal>();
    }
}

bool PutDownCardsView::IsVisible() const {
    const bool isRunning = _game->State() == GameState::RoundStart || _game->State() == GameState::MidRound;
    return isRunning && !_forceHidden && _game->CurrentPlayer() == _player;
}

void PutDownCardsView::SetState(PutDownCardsButtonState state, bool isLastRound) {
    // Stored before the colours are refreshed, because RefreshColors reads it.
    _state = state;
    if (state != Invisible) RefreshColors();

    Engine::Transform& caption = _look.ButtonText->SetText(isLastRound ? "FINISH" : "THROW AS").Transform();
    Engine::Vector3 position = caption.LocalPosition();
    // FINISH is centred at 0, as the small card is hidden then; THROW AS moves to -27.5 beside it.
    position.X = isLastRound ? 0 : ThrowCaptionX;
    caption.SetLocalPosition(position);

    // Raised last, with state, colours and caption already set, and on every refresh, even when
    // the state is the same as before.
    OnStateChange.Raise(state);
}

// Only the colours say that it is disabled: the button must still take the press, which earns a hint.
void PutDownCardsView::RefreshColors() {
    const bool active = _state == Active;
    auto& image = _look.PutDownCardsButton->Object().GetComponent<Engine::Image>();
    image.SetColor(active ? Color::White : DisabledButtonColor);
    _look.ButtonCardImage->SetColor(active ? Color::White : DisabledCardColor);
    _look.ButtonCardText->SetColor(active ? Color::White : DisabledCardColor);
}

void PutDownCardsView::SetJumping(bool jumping) {
    if (!jumping) {
        _jumpTween.Kill();
        // Killing the pulse can leave the scale anywhere up to 1.05, so it is put back to one.
        Transform().SetLocalScale(Engine::Vector3::One);
    } else if (!_jumpTween.IsPlaying()) {
        _jumpTween = ControlPulse(Transform()).Start(*this);
    }
}

}  // namespace Skerrow::Game::Views::UI::PutDownCards
