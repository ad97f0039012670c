/*
 * Shows and hides the gift box, and keeps the box, its shadow and its particles in step through
 * one animation state.
 */
#include "ui/meta/unlock/GiftBoxView.h"

#include "engine/scene/GameObject.h"

namespace Skerrow::Game::Views {

void GiftBoxView::Show() {
    Object().SetActive(true);
    SetAnimationState(Animation::Drop);
}

void GiftBoxView::Hide() {
    _popParticles->Clear();
    Object().SetActive(false);
}

void GiftBoxView::SetAnimationState(Animation animation) {
    _popParticles->Stop();
    // Only the two pops play particles; the other states leave them stopped.
    if (animation == Animation::Pop || animation == Animation::PopNoLid) _popParticles->Play();
    _animator->SetTrigger(Base::EnumName(animation));
    _shadowAnimator->SetTrigger(Base::EnumName(animation));
}

}  // namespace Skerrow::Game::Views
