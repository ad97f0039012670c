/*
 * Builds the scenes of the start: the loading screen and the splash, the login error, and the
 * first screen that asks for a name. Each screen has its own overlay canvas with its own camera
 * order, which settles what covers what. The splash and the first screen share the backdrop with
 * its sides, and the floating logo also appears on the loading screen. The builders return the
 * views that callers must drive; the splash and the first screen are left to the components on
 * their roots.
 */
#include "scenes/startup/StartupScenes.h"

#include <utility>
#include <vector>

#include "base/Format.h"
#include "engine/scene/Animator.h"
#include "engine/ui/LayoutItem.h"
#include "scenes/kit/Kit.h"
#include "scenes/startup/LoadingLayout.h"
#include "ui/table/startup/InitialScreenView.h"
#include "ui/table/startup/IntroLoaderView.h"
#include "ui/toolkit/effects/CardJumpAnimation.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::AnimationClip;
using Engine::Ease;

constexpr Engine::Vector2 LogoSize{1000, 810};

/// Lets the island of the logo float.
Engine::Image& AddLogo(Parent parent, float scale, float y) {
    // The outer rectangle holds the place and the size, and the picture inside it does the
    // floating. The clip writes positions around zero, so on the outer one it would override the
    // height given here. The picture rises 16 in 1.5 s and sinks back by 3 s, ending where it
    // began so that the loop has no jump.
    Engine::RectTransform& place = Ui::AddRect(parent, "Logo", Place::Center(LogoSize * scale, {0, y}));
    Engine::Image& logo = Ui::AddIcon(place, "Picture", "brand/logo");
    const AnimationClip floating = AnimationClip(3).Looping().Position(
        logo.Transform(), {{0, {}}, {1.5f, {0, 16, 0}, Ease::InOutSine}, {3, {}, Ease::InOutSine}});
    logo.Object().AddComponent<Engine::Animator>().AddState("Float", floating).SetDefaultState("Float");
    return logo;
}

void AddJumpingCards(Parent parent) {
    constexpr int Count = 4;
    constexpr Engine::Vector2 CardSize{124, 174};

    // The row is enlarged as a whole, and the hop with it.
    Engine::RectTransform& row = Ui::AddRect(parent, "Cards", Place::Center({}, {0, LoadingLayout::CardsY}));
    row.Transform().SetLocalScale(Engine::Vector3::One * 1.4f);

    std::vector<Engine::Handle<Engine::RectTransform>> cards;
    for (int index = 0; index < Count; ++index) {
        // Centres the row: the four cards stand at -198, -66, 66 and 198. The division must be in
        // floats, as 3 / 2 in integers would give 1 and push the row half a step to the right. The
        // scale of the row then makes the steps 184.8 on screen.
        const Placement place = Place::Center(CardSize, {(index - (Count - 1) / 2.0f) * 132, 0});
        // The faces and the ranks both count from 1, so the first card shows face 1 with the label
        // 1.
        Engine::Image& card = Ui::AddIcon(row, "Card", Base::Format("table/card-face-{0}", index + 1), place);
        Kit::AddLabel(card, "Rank", Base::ToString(index + 1), 48, Place::Center({}, {-28, 56}));
        cards.emplace_back(card.RectTransform());
    }
    row.Object().AddComponent<CardJumpAnimation>(std::move(cards));
}

RenderTextureLoadingView& BuildLoadingScreen(Engine::GameObject& root) {
    constexpr float Seconds = LoadingLayout::FadeSeconds;
    // The backdrop hides what lies below before the logo and its cards come over it, and comes off only after them:
    // what shows through a fading logo is the backdrop, never the screen below.
    constexpr float Backdrop = 0.2f;
    // What is left of the fade, 0.15 s of 0.35 s. The two parts must add up to the whole, so the
    // backdrop's share has to stay below FadeSeconds.
    constexpr float Emblem = Seconds - Backdrop;

    Engine::Canvas& canvas = Kit::AddOverlayCanvas(root, CameraOrder::Loading);
    // The cover's group holds the backdrop and the emblem's group, so the two can fade at
    // different times while the cover still takes everything with it.
    auto& cover = Ui::AddRect(canvas, "Cover").Object().AddComponent<Engine::CanvasGroup>();
    Engine::Image& backdrop = Kit::AddBackdrop(cover, "Backdrop", "brand/loading-cover");
    // A wide window sees the cover go on to its edges.
    canvas.SetBackdrop(true);
    Kit::AddBackdropSides(backdrop, "brand/loading-cover-sides");
    auto& emblem = Ui::AddRect(cover, "Emblem").Object().AddComponent<Engine::CanvasGroup>();
    AddLogo(emblem, 0.86f, LoadingLayout::LogoY);
    AddJumpingCards(emblem);

    Engine::Transform& emblemTransform = emblem.Transform();
    // The emblem's keys at 0.2 s repeat its starting values to make it wait until the backdrop is
    // opaque. Without them it would start to fade in and grow at once. From there it has 0.15 s to
    // reach full size.
    const AnimationClip in =
        AnimationClip(Seconds)
            .Alpha(cover, {{0, 0}, {Backdrop, 1, Ease::OutCubic}})
            .Alpha(emblem, {{0, 0}, {Backdrop, 0}, {Seconds, 1, Ease::OutCubic}})
            .UniformScale(emblemTransform, {{0, 0.8f}, {Backdrop, 0.8f}, {Seconds, 1, Ease::OutBack}});
    // The mirror of the way in: the emblem is gone at 0.15 s, and the cover is held at full until
    // then and fades over the remaining 0.2 s.
    const AnimationClip out = AnimationClip(Seconds)
                                  .Alpha(emblem, {{0, 1}, {Emblem, 0, Ease::InSine}})
                                  .UniformScale(emblemTransform, {{0, 1}, {Emblem, 1.15f, Ease::InSine}})
                                  .Alpha(cover, {{0, 1}, {Emblem, 1}, {Seconds, 0, Ease::InOutSine}});
    // The state names must match those given to the animations manager below. The parameter's name
    // comes from the manager itself, so the two can't drift apart.
    root.AddComponent<Engine::Animator>()
        .AddState("In", in)
        .AddState("Out", out)
        .AddBool(std::string(LoadingAnimationsManager::AnimatorStateParameter), "In", "Out");

    auto& animations = root.AddComponent<LoadingAnimationsManager>("In", "Out");
    return root.AddComponent<RenderTextureLoadingView>(canvas.Camera(), animations);
}

/// On a wide window its sky goes on to the edges, and its rays until they fade out.
void AddSplashSides(Engine::Image& backdrop) {
    constexpr float RaysWidth = 400.0f / 1440;
    Kit::AddBackdropSides(backdrop, "brand/splash-sides");
    for (const float side : {-1, 1}) {
        // The strips lie outside the backdrop, as anchors below 0 and above 1 allow: with a width
        // of about 0.278 of the backdrop, the left one runs from -0.278 to 0 and the right one
        // from 1 to 1.278.
        const float from = side > 0 ? 1 : -RaysWidth;
        const Placement beside{.AnchorMin = {from, 0}, .AnchorMax = {from + RaysWidth, 1}};
        Engine::Image& rays = Ui::AddImage(backdrop, "Rays", "brand/splash-rays", beside);
        rays.RectTransform().SetReachesBeyond(true);
        // The side doubles as the scale, so the left strip is the same picture mirrored.
        rays.Transform().SetLocalScale({side, 1, 1});
    }
}

void BuildSplash(Engine::GameObject& root) {
    Engine::Canvas& canvas = Kit::AddOverlayCanvas(root, CameraOrder::Splash);
    AddSplashSides(Kit::AddBackdrop(canvas, "Backdrop", "brand/splash"));
    AddLogo(canvas, 1, 260);
    LoadingBar& bar = Kit::AddLoadingBar(canvas, "Bar", Place::Center({720, 60}, {0, -520}));
    root.AddComponent<IntroLoaderView>(bar);
}

/// Only its panel takes the pointer, so that the reconnect button of the scene below can still be reached.
WebLoginErrorView& BuildLoginError(Engine::GameObject& root) {
    Engine::Canvas& canvas = Kit::AddOverlayCanvas(root, CameraOrder::ConnectionError);
    // The panel starts with no height and is hung by its top edge 20 below the middle, so it grows
    // downwards as its content is laid out and doesn't creep up over the logo.
    const Placement belowTheLogo = Place::Center({940, 0}, {0, -20}).PivotAt(Anchor::Top);
    Engine::Image& panel = Kit::AddPanel(canvas, "Panel", Kit::PanelKind::Framed, belowTheLogo);
    Engine::Text& title = Kit::AddTitle(panel, "");
    // The title's ribbon is a child of the panel, which is about to become a column. Unless it is
    // ignored, the column would stack it as a row and count it in the height.
    title.Transform().Parent()->Object().AddComponent<Engine::LayoutItem>().SetIgnored(true);

    // The height comes out at 105 + 220 + 20 + 140 + 75 = 560, from the padding, the message, the
    // gap and the button.
    const Engine::LayoutOptions hugging{.Spacing = 20, .Padding = {60, 105, 60, 75}, .FitsHeight = true};
    auto& column = panel.Object().AddComponent<Engine::LayoutGroup>(Engine::Axis::Y, hugging);
    auto& message = Ui::AddRect(column, "Message", Place::Sized({800, 220}));
    Ui::AddIcon(message, "Merrin", "merrin/avatar", Place::At(Anchor::Left, {}, {190, 190}));
    // The text starts 220 from the left, which clears the 190 wide picture by 30.
    Engine::Text& content = Kit::AddBodyText(message, "Text", "", Place::Fill({220, 0, 0, 0}));
    Engine::Button& button = Kit::AddButton(column, "Action", "", Tone::Go, Place::Sized({440, 140}));
    return root.AddComponent<WebLoginErrorView>(WebLoginErrorView::Look{title, content, button});
}

}  // namespace

LoaderScene BuildLoaderScene(Engine::Scene& scene) {
    RenderTextureLoadingView& loadingScreen = BuildLoadingScreen(scene.AddObject("LoadingScreen"));
    BuildSplash(scene.AddObject("Splash"));
    return {loadingScreen};
}

CommonScene BuildCommonScene(Engine::Scene& scene) {
    return {BuildLoginError(scene.AddObject("LoginError"))};
}

void BuildInitialScreenScene(Engine::Scene& scene) {
    Engine::GameObject& root = scene.AddObject("InitialScreen");
    Engine::Canvas& canvas = Kit::AddOverlayCanvas(root, CameraOrder::Interface);
    AddSplashSides(Kit::AddBackdrop(canvas, "Backdrop", "brand/splash"));
    AddLogo(canvas, 0.86f, 440);

    // The panel's top edge is at -30, and the logo, about 697 high at this scale, ends near 92.
    // The gap of about 120 leaves room for the title on the panel's edge, so move the two
    // together.
    Engine::Image& panel = Kit::AddPanel(canvas, "Panel", Kit::PanelKind::Framed, Place::Center({900, 600}, {0, -330}));
    Kit::AddTitle(panel, "WELCOME!");
    Kit::AddBodyText(panel, "Question", "WHAT IS YOUR NAME?", Place::Center({720, 70}, {0, 140}), FontSize::Large);
    Engine::InputField& field = Kit::AddInputField(panel, "Name", "TYPE HERE", Place::Center({700, 120}, {0, 20}));
    Engine::Button& confirm =
        Kit::AddButton(panel, "Confirm", "LET'S GO!", Tone::Go, Place::Center({460, 140}, {0, -145}));
    root.AddComponent<InitialScreenView>(field, confirm);
}

}  // namespace Skerrow::Game::Scenes
