/*
 * Builds the looks of what is won at the table: the ribbon with the result, the icons of gained
 * items and the burst of coins. An icon's object starts inactive and carries an animator whose
 * clip pops the icon up over turning rays; the clip's last event calls back into the view on the
 * same object, which then hides or goes on to its ending. The manager gets the four icon views,
 * two of which share one point to leave for. The coins are an emitter in the world rather than a
 * part of a canvas.
 */
#include "scenes/shared/GainViews.h"

#include <functional>
#include <utility>

#include "engine/assets/Assets.h"
#include "scenes/kit/Kit.h"
#include "ui/table/gains/MenuItemGainedView.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::AnimationClip;
using Engine::Ease;

/// The clip calls `onEnd` once the icon has been seen for long enough.
void AddItemLook(Engine::RectTransform& root, Ui::Picture icon, std::function<void()> onEnd) {
    constexpr float Seconds = 1.5f;

    // The rays are added before the icon so that they are drawn behind it.
    Engine::Image& rays = Ui::AddIcon(root, "Rays", "fx/rays", Place::Center({620, 620})).SetColor(Palette::Gold);
    Engine::Image& picture = Ui::AddIcon(root, "Icon", std::move(icon), Place::Center({280, 280}));
    // The icon grows to full size by 0.4 s, holds until 1.2 s and shrinks to half by 1.5 s, when
    // the event fires. The rays are gone at 1.4 s, just before that. The lone position key puts
    // the root back at its origin when the clip starts, wherever an earlier run left it.
    const AnimationClip gain =
        AnimationClip(Seconds)
            .Track<Engine::Vector2>(root, &Engine::RectTransform::SetAnchoredPosition, {{0, {}}})
            .UniformScale(picture.Transform(),
                          {{0, 0}, {0.4f, 1, Ease::OutBack}, {1.2f, 1}, {Seconds, 0.5f, Ease::InBack}})
            .Alpha(rays, {{0, 0}, {0.3f, 0.9f}, {1.1f, 0.9f}, {1.4f, 0}})
            .Angles(rays.Transform(), {{0, {}}, {Seconds, {0, 0, -70}}})
            .Event(Seconds, std::move(onEnd));
    root.Object().SetActive(false).AddComponent<Engine::Animator>().AddState(std::string(ItemGainedView::GainTrigger),
                                                                             gain);
}

ItemGainedView& AddItem(Parent parent, std::string name, Ui::Picture icon) {
    Engine::RectTransform& root = Ui::AddRect(parent, std::move(name), Place::Center({}));
    // The view is added only after the clip is built, so the callback looks it up when it runs. It
    // refers to the root itself, not to a local, and the root sits on the same object as the
    // animator.
    AddItemLook(root, std::move(icon), [&root] { root.Object().GetComponent<ItemGainedView>().Hide(); });
    return root.Object().AddComponent<ItemGainedView>();
}

ItemGainedView& AddMenuItem(Parent parent, std::string name, Ui::Picture icon, Engine::RectTransform& endingPoint) {
    constexpr float LeavingSeconds = 0.5f;
    Engine::RectTransform& root = Ui::AddRect(parent, std::move(name), Place::Center({}));
    // Here the end of the clip starts a second stage instead of hiding the icon, which is why this
    // view also needs the ending point and a duration.
    AddItemLook(root, std::move(icon), [&root] { root.Object().GetComponent<MenuItemGainedView>().AnimateEnding(); });
    return root.Object().AddComponent<MenuItemGainedView>(endingPoint, LeavingSeconds);
}

}  // namespace

GameOverResultView& AddGameOverResult(Parent parent) {
    const Placement place = Place::Center({GameOverResultView::FullWidth, Kit::RibbonHeight});
    Engine::Text& text = Kit::AddRibbon(parent, "GameOverResult", "", Tone::Gold, place);
    // The kit hands back the text, and the ribbon is its direct parent. The ribbon's own image is
    // what the view takes as the background, so the text must stay directly under it.
    Engine::GameObject& ribbon = text.Transform().Parent()->Object();
    return ribbon.AddComponent<GameOverResultView>(GameOverResultView::Look{
        .Text = text,
        .Background = ribbon.GetComponent<Engine::Image>(),
        .WinSprite = Engine::Assets::GetSprite("ui/ribbon-gold"),
        .LoseSprite = Engine::Assets::GetSprite("ui/ribbon-blue"),
        .WinTextStyle = TextStyles::Label,
        .LoseTextStyle = TextStyles::Outlined(Palette::Cream),
    });
}

ItemViewsManager& AddItemViews(Parent parent) {
    Engine::RectTransform& root = Ui::AddRect(parent, "ItemGains");
    // A point without size, 80 below the bottom edge of the parent. It is made before the items
    // because the raid and the attack take a reference to it; the shield and the start don't use
    // it.
    Engine::RectTransform& endingPoint = Ui::AddRect(root, "EndingPoint", Place::Around(Anchor::Bottom, {0, -80}, {}));
    return root.Object().AddComponent<ItemViewsManager>(ItemViewsManager::Rewards{
        .Raid = AddMenuItem(root, "GainedRaid", "icon/raid", endingPoint),
        .Defense = AddItem(root, "GainedShield", "icon/shield"),
        .Life = AddItem(root, "GainedStart", "icon/start"),
        .Attack = AddMenuItem(root, "GainedAttack", "icon/attack", endingPoint),
    });
}

GameCoinView& AddGameCoins(Engine::GameObject& parent, Engine::Vector3 position) {
    // Without the spread, a coin thrown at speed 5 rises at about 4.56, peaks some 1.3 units up
    // after 0.57 s, and at 0.9 s ends still about 0.86 above its start and 1.85 nearer to -z. So a
    // coin is gone before it falls back to the height it came from. Changing the speed, gravity or
    // lifetime alone shifts that balance.
    Engine::ParticleSettings coins{
        .Pictures = {Engine::Assets::GetSprite("fx/coin")},
        .Duration = 0.8f,
        .PlaysWhenEnabled = false,
        .Area = {0.4f, 0, 0.3f},
        .Direction = Engine::Vector3{0, 1, -0.45f}.Normalized(),
        .Spread = 9,
        .Flat = false,
        .Speed = {4.6f, 5.2f},
        .Gravity = {0, -8, 0},
        .Lifetime = 0.9f,
        .Width = {0.28f, 0.36f},
        .Angle = {0, 360},
        .Spin = {-240, 240},
        .FadeOut = 0.15f,
    };
    Engine::GameObject& object = parent.AddChild("GameCoins");
    object.Transform().SetPosition(position);
    object.AddComponent<Engine::ParticleEmitter>(std::move(coins), SortingOrder::Effects);
    return object.AddComponent<GameCoinView>();
}

}  // namespace Skerrow::Game::Scenes
