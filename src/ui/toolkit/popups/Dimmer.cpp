/*
 * Keeps one backdrop for several sources at once. The first source to ask fades it in, and the
 * last to leave fades it out and then switches the object off. In between, the entries decide
 * which source it lies behind: the one with the highest sibling index.
 */
#include "ui/toolkit/popups/Dimmer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"

namespace Tarnwick::Popups {

namespace Tweens = Engine::Tweens;

Dimmer::Dimmer() : _graphic(Object().GetInChildren<Engine::Graphic>()) {
    if (const auto* button = Object().FindComponent<Engine::Button>())
        Follow(button->OnClick, [this] { Clicked.Raise(); });
}

void Dimmer::Show(const void* source, int siblingIndex) {
    // A source counts once. Asking again changes nothing, not even its stored sibling index.
    if (std::ranges::count(_entries, source, &Entry::Source) > 0) return;
    if (_entries.empty()) {
        Object().SetActive(true);
        _tween = Tweens::Fade(*_graphic, VisibleAlpha, AnimationDuration).Start(*this);
    }

    const auto place = std::ranges::upper_bound(_entries, siblingIndex, {}, &Entry::SiblingIndex);
    // Only a new topmost source moves the backdrop. With entries at 3 and 7, a source at 5 is just
    // recorded between them.
    if (place == _entries.end()) MoveTo(siblingIndex - 1);
    _entries.insert(place, {source, siblingIndex});
}

void Dimmer::Hide(const void* source) {
    if (_entries.empty()) return;
    std::erase_if(_entries, [source](const Entry& entry) { return entry.Source == source; });
    if (!_entries.empty()) return MoveTo(_entries.back().SiblingIndex);

    _tween =
        Tweens::Fade(*_graphic, 0, AnimationDuration).OnComplete([this] { Object().SetActive(false); }).Start(*this);
}

void Dimmer::MoveTo(int position) {
    // StayInPlace arrives as -2 from Show and as -1 from Hide, and is ignored either way.
    if (position >= 0) Transform().SetSiblingIndex(Transform().SiblingIndex() > position ? position - 1 : position);
}

}  // namespace Tarnwick::Popups
