/*
 * Shows the whole object before it fires the animator's trigger, and hides the icon by switching
 * that object off again.
 */
#include "ui/table/gains/ItemGainedView.h"

#include "engine/scene/GameObject.h"

namespace Skerrow::Game::Views::Items {

ItemGainedView::ItemGainedView() : _animator(Object().GetComponent<Engine::Animator>()) {}

void ItemGainedView::Play() {
    Object().SetActive(true);
    _animator.SetTrigger(GainTrigger);
}

void ItemGainedView::Hide() {
    Object().SetActive(false);
}

}  // namespace Skerrow::Game::Views::Items
