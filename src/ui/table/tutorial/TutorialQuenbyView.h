#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {
class Image;
class RectTransform;
class Sequence;
}  // namespace Engine

namespace Skerrow::Game::Views::Tutorial {

class TypewriterText;

NAMED_ENUM(QuenbyExpression, None, Concerned, Happy, Explaining, Thoughtful);

/// The tutorial's host: her portrait, and a balloon into which her words are typed.
class TutorialQuenbyView : public Engine::Component {
public:
    static constexpr float InterCharacterDelay = 0.02f;
    static constexpr std::string_view SizeTagStart = "<size=";
    static constexpr std::string_view SizeTagEnd = "</size>";

    struct Look {
        /// Holds the portrait and the balloon.
        Engine::Handle<Engine::RectTransform> Figure;
        Engine::Handle<TypewriterText> Text;
        Engine::Handle<Engine::Image> QuenbyImage;
        /// The balloon, which the text fills but for its insets.
        Engine::Handle<Engine::RectTransform> TextParent;
        /// The tail: turned over to point upwards, and hidden when there is no portrait to point at.
        Engine::Handle<Engine::Transform> BalloonBack;
        Engine::Handle<Engine::Image> CheckImage;
        /// From `Concerned` on.
        std::array<Engine::Sprite, 4> ExpressionSprites;
        /// Builds another view like this one.
        Engine::Template Original;
    };

    explicit TutorialQuenbyView(Look look);

    void Initialize();

    /// A hidden twin beside this view, which the caller destroys.
    TutorialQuenbyView& Duplicate() const;

    /// `viewportY` runs from 0 at the bottom of the screen to 1. What lies in a size tag appears at once.
    void Show(float viewportY, const std::string& text, QuenbyExpression expression, bool flipped = false,
              bool verticalFlip = false);
    void Hide();
    /// How far above the height given to `Show` she stands, in canvas units.
    void SetRise(float rise);
    void SetExpression(QuenbyExpression expression);
    /// Pops a tick up over a point of the world, from where it flies to the balloon.
    void Check(Engine::Vector3 worldPosition, QuenbyExpression expression);

    float FontSize() const;
    bool AreAnimationsComplete() const { return !_appearTween.IsActive(); }

    // These put a text into a size tag.
    static std::string ResizeText(std::string_view text, int fontSize);
    /// The ratio is to `FontSize`.
    std::string ResizeText(std::string_view text, float ratio) const;
    std::string SmallText(std::string_view text) const { return ResizeText(text, 0.75f); }

private:
    void FitBalloonTo(const std::string& text);
    void AppendTyping(Engine::Sequence& sequence, std::string_view text);

    Look _look;
    Engine::Vector2 _checkDefaultPosition;
    Engine::OwnedTween _appearTween;
    Engine::OwnedTween _checkTween;
};

}  // namespace Skerrow::Game::Views::Tutorial
