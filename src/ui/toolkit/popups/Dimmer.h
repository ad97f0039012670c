#pragma once

#include <vector>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"
#include "ui/toolkit/Namespaces.h"

namespace Tarnwick::Popups {

/// The backdrop that darkens the screen while any of its sources wants it.
class Dimmer : public Engine::Component {
public:
    static constexpr float VisibleAlpha = 0.85f;
    static constexpr float AnimationDuration = 0.5f;
    /// The sibling index of a source for which the backdrop does not move.
    static constexpr int StayInPlace = -1;

    /// Fades the first graphic at or under its object, and listens to the object's button if it has one.
    Dimmer();

    /// `source` only names who asks. The backdrop moves behind the sibling of that index.
    void Show(const void* source, int siblingIndex);
    void Hide(const void* source);

    Base::Event<> Clicked;

private:
    struct Entry {
        const void* Source;
        int SiblingIndex;
    };

    void MoveTo(int position);

    Engine::Handle<Engine::Graphic> _graphic;
    /// In order of rising sibling index.
    std::vector<Entry> _entries;
    Engine::OwnedTween _tween;
};

}  // namespace Tarnwick::Popups
