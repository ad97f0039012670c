/*
 * Builds the kit's buttons on top of the toolkit's plain one. Each of them passes through
 * `AddAudibleButton`, which attaches the sound, and differs in its picture and in the look that
 * answers a press. Captions and icons are sized from the button's height, so the button is placed
 * before its contents are added. `MakePressButton` works on a finished button and moves the change
 * of sprites to a separate component.
 */
#include "scenes/kit/Buttons.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "ui/toolkit/widgets/ButtonInformer.h"

namespace Skerrow::Game::Scenes::Kit {
namespace {

// The face of a button lies above its lip, and sinks into it when it is pressed.
constexpr float LipHeight = 18;
// Less than the lip's 18, so the contents of a pressed button still stop 6 above its bottom edge.
constexpr float Sink = 12;
constexpr float RoundSink = 8;

constexpr float CaptionMargin = 30;

Engine::Button& AddAudibleButton(Parent parent, std::string name, Ui::Picture picture, const Placement& placement,
                                 Engine::ButtonLook look, ButtonType sound) {
    Engine::Button& button = Ui::AddButton(parent, std::move(name), std::move(picture), placement, std::move(look));
    button.Object().AddComponent<ButtonInformer>(sound);
    return button;
}

// A white tint leaves colours as they are, so the press shows in the sprite and the sinking and
// not in a darker picture.
Engine::ButtonLook Sinking(Engine::Sprite pressed, float sink) {
    return {.Pressed = std::move(pressed), .Sink = sink, .PressedTint = Engine::Color::White};
}

float FaceHeight(const Engine::Button& button) {
    // A row or column has not yet given a size to a button that it stretches.
    constexpr float LeastHeight = 100;
    // A button 120 high has a face of 102. One that still measures 0 is taken as 100 high and gets
    // 82, which keeps its font and icon from shrinking to nothing or going negative.
    return std::max(button.RectTransform().Height(), LeastHeight) - LipHeight;
}

/// The rectangle of a picture that is inset by the same share of its parent on all sides, and raised a little.
Placement Inner(float share, float rise) {
    // A share of 0.64 leaves a margin of 0.18 on each side, so the anchors run from 0.18 to 0.82
    // and the picture scales with its parent.
    const Engine::Vector2 margin = Engine::Vector2::One * (1 - share) / 2;
    return {.AnchorMin = margin, .AnchorMax = Engine::Vector2::One - margin, .Position = {0, rise}};
}

}  // namespace

Engine::Button& AddButton(Parent parent, std::string name, std::string_view caption, Tone tone,
                          const Placement& placement, ButtonType sound) {
    Engine::Button& button = AddAudibleButton(parent, std::move(name), ButtonSprite(tone), placement,
                                              Sinking(PressedButtonSprite(tone), Sink), sound);
    // On a button 120 high the font comes to about 49. The inset at the bottom keeps the caption
    // centred on the face and not on the whole sprite.
    Ui::AddText(button, "Caption", caption, FaceHeight(button) * 0.48f, TextStyles::Label,
                Place::Fill({CaptionMargin, 0, CaptionMargin, LipHeight}));
    return button;
}

Engine::Button& AddButton(Parent parent, std::string name, Ui::Picture icon, std::string_view caption, Tone tone,
                          const Placement& placement, ButtonType sound) {
    Engine::Button& button = AddButton(parent, std::move(name), caption, tone, placement, sound);
    // Measured like the caption: a face of 102 gives an icon of about 71. Raising it by half the
    // lip, 9, puts its middle on the middle of the face.
    const float side = FaceHeight(button) * 0.7f;
    const Engine::Vector2 size{side, side};
    if (caption.empty()) {
        Ui::AddIcon(button, "Icon", std::move(icon), Place::Center(size, {0, LipHeight / 2}));
    } else {
        Ui::AddIcon(button, "Icon", std::move(icon), Place::At(Anchor::Left, {CaptionMargin, LipHeight / 2}, size));
        // Replaces the placement that the plain `AddButton` gave the caption, so that it starts 8
        // after the icon: at about 109 for a button 120 high.
        CaptionOf(button).RectTransform().Place(Place::Fill({CaptionMargin + side + 8, 0, CaptionMargin, LipHeight}));
    }
    return button;
}

Engine::Button& AddIconButton(Parent parent, std::string name, Ui::Picture icon, Tone tone, const Placement& placement,
                              ButtonType sound) {
    // The pressed sprite is found by adding a suffix to the same key, so a tone needs both
    // pictures.
    const std::string key = TonedKey("ui/round", tone);
    const Engine::ButtonLook look = Sinking(Engine::Assets::GetSprite(key + "-pressed"), RoundSink);
    Engine::Button& button = AddAudibleButton(parent, std::move(name), key, placement, look, sound);
    // The icon takes 64 percent of the button, about 82 of the natural 128, and is raised by 4.
    Ui::AddIcon(button, "Icon", std::move(icon), Inner(0.64f, RoundSink / 2));
    return button;
}

Engine::Button& AddPictureButton(Parent parent, std::string name, Ui::Picture picture, const Placement& placement,
                                 ButtonType sound) {
    // Sets no pressed sprite or tint, as the picture may be anything; the look's defaults supply
    // the darkening.
    return AddAudibleButton(parent, std::move(name), std::move(picture), placement, {.Sink = RoundSink}, sound);
}

Engine::Button& AddCloseButton(Parent parent) {
    // Sinks by 0, since it has no caption or icon to move and its pressed sprite shows the press
    // alone.
    return AddAudibleButton(parent, "Close", "ui/close", Place::Around(Anchor::TopRight, {-30, -30}, {128, 128}),
                            Sinking(Engine::Assets::GetSprite("ui/close-pressed"), 0), ButtonType::Standard);
}

PressButton& MakePressButton(Engine::Button& button, Tone tone) {
    auto& press = button.Object().AddComponent<PressButton>(ButtonSprite(tone), PressedButtonSprite(tone));
    // The look loses its pressed sprite, so that the button and `PressButton` do not both change
    // the picture; the sinking stays with the button. This replaces the whole look, including any
    // that a caller has set before.
    button.SetLook(Sinking({}, Sink));
    press.Follow(button.OnDown, [&press] { press.Pressed(); });
    press.Follow(button.OnUp, [&press] { press.Normal(); });
    return press;
}

Engine::Text& CaptionOf(const Engine::Button& button) {
    // Needs a text below the button. Those from `AddIconButton` and `AddCloseButton` are built
    // without one.
    return button.Object().GetInChildren<Engine::Text>();
}

Engine::Sprite ButtonSprite(Tone tone) {
    return Engine::Assets::GetSprite(TonedKey("ui/button", tone));
}

Engine::Sprite PressedButtonSprite(Tone tone) {
    return Engine::Assets::GetSprite(TonedKey("ui/button", tone) + "-pressed");
}

}  // namespace Skerrow::Game::Scenes::Kit
