#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Texts {

/// A text that rises while it fades out. It hides itself when it first runs.
class FadingText : public Engine::Component {
public:
    /// The distance is in the units of the parent, along the world's up or the object's own.
    explicit FadingText(Engine::Handle<Engine::Text> text, float riseDistance = 1, bool useGlobalUp = true);

    /// Starts at a point of the world, in place of whatever it was showing.
    void Show(Engine::Vector3 position, float duration, std::string_view text);

private:
    void OnStart() override;

    Engine::Handle<Engine::Text> _text;
    float _riseDistance;
    bool _useGlobalUp;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Helpers::Texts
