/*
 * Keeps a count label on the opponent's last card. Cards that are added, moved or removed run
 * Refresh, which reads the count and the position from the fan and not from the model.
 */
#include "ui/table/plates/OpponentCardInfoView.h"

#include "base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/model/players/Opponent.h"
#include "ui/table/hand/OpponentView.h"

namespace Skerrow::Game::Views::UI::Players {

void OpponentCardInfoView::Initialize(Opponent& opponent, OpponentView& opponentView) {
    _opponentView = opponentView;
    Follow(opponent.Cards.OnCardAdd, [this] { Refresh(); });
    Follow(opponent.Cards.OnCardIndexChange, [this] { Refresh(); });
    Follow(opponent.Cards.OnCardRemove, [this] { Refresh(); });
    Refresh();
}

void OpponentCardInfoView::Refresh() {
    // Read before SetActive changes it: a label that was already showing glides to its new place,
    // while one that just appears jumps there.
    const bool wasActive = Object().IsActive();
    const int count = _opponentView->RadialElementCount();
    _movementTween.Kill();
    Object().SetActive(count > 0);
    // Without this, an empty fan would be asked for the target of card -1.
    if (count == 0) return;

    _amountText->SetText(Base::ToString(count));
    const Engine::Vector3 target = _opponentView->GetCardTarget(count - 1).Position;
    if (wasActive) {
        _movementTween = Engine::Tweens::Move(Transform(), target, RepositionDuration).Start(*this);
    } else {
        Transform().SetPosition(target);
    }
}

}  // namespace Skerrow::Game::Views::UI::Players
