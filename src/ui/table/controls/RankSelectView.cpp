/*
 * Keeps one selected rank and paints a row of buttons to match it. The selection changes only in
 * RankSelect, which stores the rank, fires RankSelectionSignal, stops the pulse and repaints, so
 * showing, hiding and clicking all reach the signal's listeners. Turn events and reconnects lead
 * to RefreshState, which picks between an open row, a hidden one, and a hidden one with its rank
 * already chosen. Initialize has to run before any of this, since it stores the pointers that the
 * rest uses.
 */
#include "ui/table/controls/RankSelectView.h"

#include <algorithm>

#include "engine/di/SignalBus.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/app/TutorialData.h"
#include "game/model/cards/SkerrowCard.h"
#include "game/model/flow/ISkerrowGame.h"
#include "game/model/players/MyPlayer.h"
#include "game/model/signals/TableSignals.h"
#include "ui/table/controls/ControlPulse.h"

namespace Skerrow::Game::Views::UI::RankSelect {
namespace {

constexpr float ResetDuration = 0.2f;

// Button 0 has the rank of value 1, and button 4 that of value 5. GetButton goes the other way
// with number - 1, so the two must change together.
Rank RankAt(int index) {
    return static_cast<Rank>(index + 1);
}

void Paint(const RankSelectEntryView& entry, Engine::Color color, const Engine::TextStyle& style) {
    entry.Button->Object().GetComponent<Engine::Image>().SetColor(color);
    entry.Text->SetStyle(style);
}

}  // namespace

void RankSelectView::Initialize(MyPlayer& player, Engine::SignalBus& signalBus, ISkerrowGame& game,
                                TutorialData& tutorialData) {
    _player = &player;
    _signalBus = &signalBus;
    _game = &game;
    _tutorialData = &tutorialData;
    for (int index = 0; index < std::ssize(_look.Buttons); ++index) {
        // The index is captured by value, so each button keeps its own rank after the loop has
        // ended.
        Follow(_look.Buttons[index].Button->OnClick, [this, index] { OnButtonClick(RankAt(index)); });
    }
    Follow(player.OnTurn, [this] { RefreshState(); });
    Follow(player.OnTurnEnd, [this] { RefreshState(); });
}

void RankSelectView::RefreshState() {
    // A rank can be picked only while a round opens on this player's turn. At other times Hide
    // also clears the choice, so no old rank survives into the next round.
    if (_game->State() != GameState::RoundStart || _game->CurrentPlayer() != _player) {
        Hide();
    } else if (_player->IsLastMove(Rank::None)) {
        LastMoveShow();
    } else {
        Show();
    }
}

void RankSelectView::Show() {
    Object().SetActive(true);
    RankSelect(Rank::None);
}

void RankSelectView::Hide() {
    Object().SetActive(false);
    RankSelect(Rank::None);
}

void RankSelectView::LastMoveShow() {
    Object().SetActive(false);
    // An empty hand has no first card to read, so it selects None.
    RankSelect(_player->Cards.IsEmpty() ? Rank::None : _player->Cards.First()->Rank);
}

void RankSelectView::RankSelect(Rank rank) {
    // Stored before the signal goes out, so a listener that asks SelectedRank() gets the new rank.
    _selectedRank = rank;
    _signalBus->Fire(RankSelectionSignal{rank});
    ResetTweensAndScale();

    // The tutorial's script decides for itself which of the other buttons are greyed.
    const bool isScripted = _tutorialData->State() != TutorialState::Inactive;
    for (int index = 0; index < std::ssize(_look.Buttons); ++index) {
        const RankSelectEntryView& entry = _look.Buttons[index];
        // Only a reset to None enables buttons again, which undoes an earlier Highlight. Choosing
        // a rank leaves the enabled flags as they are.
        if (rank == Rank::None) entry.Button->SetEnabled(true);
        if (rank == RankAt(index)) {
            Paint(entry, _look.SelectedColor, _look.SelectedTextMaterial);
        } else if (rank == Rank::None || !isScripted) {
            Paint(entry, Engine::Color::White, _look.DefaultTextMaterial);
        }
    }
    if (isScripted) return;
    // Has to follow the loop, which has just painted the ranks that are not in the hand white.
    for (const int index : DoesNotHaveRankList()) SwitchOff(_look.Buttons[index]);
}

void RankSelectView::OnButtonClick(Rank rank) {
    if (!InteractionDisabled && AnswersTo(rank)) RankSelect(rank);
}

Engine::Button* RankSelectView::GetButton(Rank rank) const {
    const int number = static_cast<int>(rank);
    return number >= 1 && number <= std::ssize(_look.Buttons) ? _look.Buttons[number - 1].Button.Get() : nullptr;
}

// Both ends are included and count from 1: with 13 buttons, 3 and 5 switch off 1, 2 and 6 to 13.
// Buttons inside the range are not switched on, so one that was off stays off.
void RankSelectView::Highlight(int min, int max) {
    for (int number = 1; number <= std::ssize(_look.Buttons); ++number) {
        if (number < min || number > max) SwitchOff(_look.Buttons[number - 1]);
    }
}

void RankSelectView::JumpAnimation() {
    if (!IsActiveAndEnabled()) return;
    // The first call always gets through. Later ones neither restart a running pulse nor start one
    // while a rank is chosen.
    if (_hasJumped && (_jumpTween.IsPlaying() || _selectedRank != Rank::None)) return;

    _hasJumped = true;
    // Both tweens scale the same transform, so the reset must stop before the pulse starts from
    // full size.
    _resetTween.Kill();
    _jumpTween = ControlPulse(Transform().SetLocalScale(Engine::Vector3::One)).Start(*this);
}

void RankSelectView::ResetTweensAndScale() {
    _jumpTween.Kill();
    _resetTween = Engine::Tweens::Scale(Transform(), Engine::Vector3::One, ResetDuration).Start(*this);
}

std::vector<int> RankSelectView::DoesNotHaveRankList() const {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(_look.Buttons); ++index) {
        if (std::ranges::count(_player->Cards, RankAt(index), &SkerrowCard::Rank) == 0) indices.push_back(index);
    }
    return indices;
}

void RankSelectView::SwitchOff(const RankSelectEntryView& entry) const {
    entry.Button->SetEnabled(false);
    Paint(entry, _look.DisabledColor, _look.DisabledTextMaterial);
}

}  // namespace Skerrow::Game::Views::UI::RankSelect
