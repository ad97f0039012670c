/*
 * Keeps a label and its object's visibility in step with a provider's count.
 */
#include "ui/toolkit/widgets/Badges.h"

#include "base/Format.h"
#include "engine/scene/GameObject.h"

namespace Skerrow::Helpers::UI::Badges {

BadgeBehaviour::BadgeBehaviour(Engine::Handle<Engine::Text> text, Engine::Handle<BadgeProviderBehaviour> boundProvider)
    : _text(text), _boundProvider(boundProvider) {}

void BadgeBehaviour::OnStart() {
    // Refresh uses the provider unchecked, so it must not run without one.
    if (!_boundProvider) return;
    // The count is read anew from the provider, which must therefore update it before raising the
    // event.
    Follow(_boundProvider->BadgeChange, [this] { Refresh(); });
    Refresh();
}

void BadgeBehaviour::Refresh() {
    const int count = _boundProvider->CurrentBadge();
    Object().SetActive(count > 0);
    if (_text) _text->SetText(Base::ToString(count));
}

}  // namespace Skerrow::Helpers::UI::Badges
