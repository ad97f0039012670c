/*
 * Turns a press that passes over cards into signals to select or deselect them. While the drag
 * lasts, Tick casts a ray and hands the card it hits to Reach, which keeps the path as a list. The
 * first card fixes the mode until the release: selecting if it was not selected, deselecting if it
 * was.
 */
#include "ui/table/cards/CardSelectionDragManager.h"

#include <algorithm>

#include "engine/di/SignalBus.h"
#include "engine/input/Input.h"
#include "game/foundation/utilities/UIUtils.h"
#include "game/model/signals/TableSignals.h"
#include "ui/table/cards/CardInputManager.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/constants/TableConstants.h"

namespace Skerrow::Game::Views::Cards {

using Engine::Input;

void CardSelectionDragManager::Tick() {
    if (_dragging && Input::PointerUp()) return Release();

    const bool mayBegin = Input::PointerDown() && !UIUtils::IsTouchOverUiElement();
    if (!_dragging && !mayBegin) return;

    if (CardView* card = RaycastForCard(_camera, InputConstants::MaxRaycastDistance)) {
        _dragging = true;
        Reach(*card);
    }
}

void CardSelectionDragManager::Reach(CardView& card) {
    if (_currentDragList.empty()) _isSelectDrag = !card.Selected();
    if (std::ranges::count(_currentDragList, &card) > 0) return GoBackTo(card);

    _currentDragList.push_back(&card);
    if (_isSelectDrag) return Report(card, true);

    // A selected card stays so under the finger, until that lifts or moves on to a second one.
    if (_currentDragList.size() == 2) Report(*_currentDragList.front(), false);
    if (_currentDragList.size() >= 2) Report(card, false);
}

void CardSelectionDragManager::GoBackTo(const CardView& card) {
    // With A, B and C in the list and the pointer back on A, this undoes C and then B. Resting on
    // the last card undoes nothing. Reach has already found the card in the list, so the loop ends
    // before the list is empty.
    while (_currentDragList.back() != &card) {
        CardView& undone = *_currentDragList.back();
        _currentDragList.pop_back();
        Report(undone, !_isSelectDrag);
    }
}

void CardSelectionDragManager::Release() {
    // A deselecting drag that ends with only its first card in the list is settled here, so a
    // plain press on a selected card deselects it.
    if (!_isSelectDrag && _currentDragList.size() == 1) Report(*_currentDragList.front(), false);
    _currentDragList.clear();
    _dragging = false;
}

void CardSelectionDragManager::Report(CardView& card, bool isSelect) {
    _signalBus.Fire(CardViewSelectionDragSignal{card, isSelect});
}

}  // namespace Skerrow::Game::Views::Cards
