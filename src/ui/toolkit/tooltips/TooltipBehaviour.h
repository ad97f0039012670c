#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/toolkit/Namespaces.h"

namespace Skerrow::Helpers::Tooltip {

/// What a tooltip says, where and for how long.
struct TooltipRequest {
    /// Without a text, or without a position, the last one stays.
    std::optional<std::string> Text;
    /// The point of the world, as the main camera sees it, that the bubble points at.
    std::optional<Engine::Vector3> Position;
    /// In canvas units.
    Engine::Vector2 Offset;
    /// Hangs the bubble below the point.
    bool VerticalFlip = false;
    /// Real seconds; with 0 it stays until the next press.
    std::optional<float> OverrideDuration;
    std::optional<float> OverrideFontSize;
    /// A press closes it even before its time is up.
    bool CanCloseClickAnywhere = false;
};

/// A scene's one speech bubble. Its rectangle, whose pivot is the tip of the tail, lies directly in a canvas.
class TooltipBehaviour : public Engine::Component {
public:
    /// The background is mirrored to turn the tail. The label's width is the widest that a line may be.
    TooltipBehaviour(Engine::Handle<Engine::Transform> background, Engine::Handle<Engine::Text> text,
                     float defaultStayDuration);

    /// `source` only names who asks: the same source again prolongs the bubble instead of popping it up anew.
    void Show(const void* source, const TooltipRequest& request);
    void Hide();
    /// Closes at once, without the fade, what is on screen for `source`, also when it is already fading out.
    void Withdraw(const void* source);

    /// Has it close after so many real seconds from now, or stay open for 0.
    void RefreshStayTween(float duration);

    const float DefaultStayDuration;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void SetText(const std::string& text, float fontSize);
    void PointAt(Engine::Vector3 position, Engine::Vector2 offset, bool verticalFlip);

    Engine::Handle<Engine::Transform> _background;
    Engine::Handle<Engine::Text> _text;
    Engine::RectTransform& _rectTransform;
    Engine::CanvasGroup& _canvasGroup;
    const float _defaultPivotY;
    const float _defaultFontSize;
    const float _defaultBackgroundScaleY;
    const float _maxTextWidth;

    const void* _currentSource = nullptr;
    /// Whom the bubble on screen was shown for; unlike the current source it stays during the fade.
    const void* _shownFor = nullptr;
    bool _canCloseClickAnywhere = false;
    std::int64_t _openingFrame = -1;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Helpers::Tooltip
