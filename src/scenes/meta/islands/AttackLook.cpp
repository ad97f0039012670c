/*
 * Builds the root that shows another player's island together with three items that act on it,
 * each with a single animation clip. A stage function adds props below a target point and writes
 * their keys into the clip, then AddItem wraps the result in an animator and a flight description.
 * The impact times are shared: they place the keys, switch on the particles and tell the view when
 * the target is reached. A change to one of them therefore moves the picture and the reported
 * timing together.
 */
#include "scenes/meta/islands/AttackLook.h"

#include "engine/scene/Animator.h"
#include "engine/ui/Text.h"
#include "scenes/meta/MainMenuStage.h"
#include "scenes/meta/islands/Bursts.h"
#include "scenes/meta/islands/IslandTemplates.h"
#include "scenes/meta/islands/Props.h"
#include "scenes/shared/SharedViews.h"
#include "scenes/startup/LoadingLayout.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Engine;
using namespace Props;
using MainMenuOrder::Effects;
using Views::MainScreenTargetIslandView;
using Views::MenuItemAttackView;

// The sounds are timed from the moment that the loading screen begins to go, and the items start when it has gone.
constexpr float Uncovering = LoadingLayout::FadeSeconds;
// These are clip times. With a fade of 0.5 s the bomb would leave at 0.5 and land at 1.5, and the
// throw lasts one second whatever the fade. StageRaid has a key at 1.05 that must come before
// SpadeThrust, which holds only while the fade is shorter than 0.95 s.
constexpr float BombThrow = 1 - Uncovering;
constexpr float BombImpact = 2 - Uncovering;
constexpr float SpadeThrust = 2 - Uncovering;
constexpr float SpadeImpact = 2.5f - Uncovering;
// How long a clip runs on after its impact. The latest keys below lie one second after it, so a
// longer reaction needs a larger value here.
constexpr float Aftermath = 1.5f;

/// Where an item ends when there is nothing to hit.
constexpr Vector2 DefaultEnd{0, 120};

/// Adds its props to the art, whose origin is the target, and their motion to the clip.
using Choreography = void (*)(GameObject& art, AnimationClip& clip);

// Delays a particle effect by keeping its object inactive, relying on the emitter to play when it
// is enabled. The object is also switched off here so that it does not play before the clip has
// applied its first key.
void StartAt(AnimationClip& clip, float time, const Component& effect) {
    effect.Object().SetActive(false);
    clip.Active(effect.Object(), {{0, false}, {time, true}});
}

/// A ring on the ground that closes in on the target.
void MarkTarget(GameObject& art, AnimationClip& clip, Color color, float until) {
    // The flattening to half height sits on a parent of the ring. On the ring's own pivot, the
    // uniform scale keys below would overwrite it.
    Transform& ground = AddPivot(art, "Mark").SetLocalScale({1, 0.5f, 1});
    const Prop ring = AddProp(ground, "Ring", "fx/ring", Effects).Tinted(color);
    // `until` has to be above 0.8, or the key at `until - 0.3` would fall before the one at 0.5.
    clip.UniformScale(ring.Pivot,
                      {{0, 2.4f}, {0.5f, 1, Ease::OutBack}, {until - 0.3f, 1.15f, Ease::InOutSine}, {until, 0.7f}});
    clip.Alpha(ring.Picture, {{0, 0}, {0.25f, 1}, {until - 0.05f, 1}, {until, 0}});
}

/// Lobs a bomb from below the screen to `end`. It returns the bomb, which is to be moved on or hidden from there.
Transform& ThrowBomb(GameObject& art, AnimationClip& clip, Vector2 end) {
    // The bomb rises for 0.62 s and falls for the remaining 0.38 s of its one-second flight.
    constexpr float Peak = BombImpact - 0.38f;
    Transform& sideways = AddPivot(art, "Throw");
    // Its arc passes over the banner.
    sideways.Object().SetLayer(OverlayLayer());
    // Sideways and upward motion have different key times and eases, so each gets its own
    // transform. The innermost pivot receives no keys here, which leaves its position to the
    // caller.
    Transform& upwards = AddPivot(sideways, "Lob");
    Transform& bomb = AddPivot(upwards, "Bomb");
    const Prop shell = AddProp(bomb, "Shell", "main/item-attack", SortingOrder::OverCanvas + 1);
    AddEmitter(shell.Pivot, "Fuse", Bursts::Trail(), SortingOrder::OverCanvas, {85, 85});

    clip.Position(sideways, {{BombThrow, {end.X - 200, 0, 0}}, {BombImpact, {end.X, 0, 0}}});
    // For an end height of 110 the bomb climbs from -1900 to 490, then drops 380 units to 110.
    clip.Position(upwards, {{BombThrow, {0, -1900, 0}},
                            {Peak, {0, end.Y + 380, 0}, Ease::OutQuad},
                            {BombImpact, {0, end.Y, 0}, Ease::InSine}});
    // Scale and spin act on the shell alone, so a caller that moves the returned pivot does not
    // have its path shrunk or turned. The spin is two and a half turns in two seconds and goes on
    // for a second after the impact, for a bomb that is still in view.
    clip.UniformScale(shell.Pivot, {{BombThrow, 2}, {BombImpact, 0.7f, Ease::OutQuad}});
    clip.Angles(shell.Pivot, {{BombThrow, {}}, {BombImpact + 1, {0, 0, -900}}});
    return bomb;
}

// Draws a flash and a ring that spread from `at` at the moment of impact. The flash reaches `size`
// in 0.22 s and then fades. The ring grows to 1.9 times that, so a size of 1.9 ends at 3.61, while
// it fades from 0.1 s onwards.
void Blast(GameObject& art, AnimationClip& clip, Vector2 at, float size) {
    const Prop flash = AddProp(art, "Blast", "fx/blast", Effects + 6).At(at);
    clip.UniformScale(flash.Pivot, {{BombImpact, 0}, {BombImpact + 0.22f, size, Ease::OutBack}});
    clip.Alpha(flash.Picture, {{BombImpact + 0.22f, 1}, {BombImpact + 0.45f, 0}});

    const Prop wave = AddProp(art, "Shockwave", "fx/ring", Effects + 3).At(at);
    clip.UniformScale(wave.Pivot, {{BombImpact, 0}, {BombImpact + 0.5f, size * 1.9f, Ease::OutCubic}});
    clip.Alpha(wave.Picture, {{BombImpact + 0.1f, 0.9f}, {BombImpact + 0.5f, 0}});
}

// The throw, the flash and both particle effects use the same point, so the bomb vanishes exactly
// where and when the explosion begins.
void StageAttack(GameObject& art, AnimationClip& clip) {
    constexpr Vector2 Hit{0, 110};
    MarkTarget(art, clip, Palette::Warn, BombImpact);
    clip.Active(ThrowBomb(art, clip, Hit).Object(), {{0, true}, {BombImpact, false}});
    Blast(art, clip, Hit, 1.9f);
    StartAt(clip, BombImpact, AddEmitter(art, "Smoke", Bursts::Puffs(12, Color::FromHex(0x8A8FAB)), Effects + 1, Hit));
    StartAt(clip, BombImpact, AddEmitter(art, "Debris", Bursts::Debris(16), Effects + 2, Hit));
}

void StageReflect(GameObject& art, AnimationClip& clip) {
    // The bomb meets the shield at its upper left rather than at the target, so it can bounce off
    // to that side.
    constexpr Vector2 Hit{-190, 390};
    const Prop bubble = AddProp(art, "Shield", "main/item-reflect", Effects).At({0, 20}).Zoomed(2.2f);
    // The second full-size key holds the shield still until the impact. It then gives way, wider
    // and lower, and springs back over the rest of the second.
    clip.Scale(bubble.Pivot, {{BombImpact - 0.5f, Vector3::Zero},
                              {BombImpact - 0.1f, Vector3::One, Ease::OutBack},
                              {BombImpact, Vector3::One},
                              {BombImpact + 0.1f, {1.08f, 0.9f, 1}, Ease::OutQuad},
                              {BombImpact + 1, Vector3::One, Ease::OutElastic}});

    // These keys are offsets from the point of impact, because the parent pivots stay where the
    // throw ended. The bomb thus flies from {-190, 390} to {-1090, 1090} in the space of the art.
    clip.Position(ThrowBomb(art, clip, Hit), {{BombImpact, {}}, {BombImpact + 0.9f, {-900, 700, 0}, Ease::OutQuad}});
    Blast(art, clip, Hit - Vector2{0, 40}, 0.9f);
    StartAt(clip, BombImpact, AddEmitter(art, "Sparks", Bursts::Sparkles(16, 1000), Effects + 2, Hit));

    Text& verdict = AddLabel(art, "Blocked", 130, TextStyles::Label, Effects + 7, {0, -420}).SetText("BLOCKED!");
    clip.UniformScale(verdict.Transform(), {{BombImpact + 0.1f, 0}, {BombImpact + 0.5f, 1, Ease::OutBack}});
}

void StageRaid(GameObject& art, AnimationClip& clip) {
    // The spade strikes half a second after SpadeThrust, so this clip runs half a second longer
    // than those of the bombs.
    constexpr float Hit = SpadeImpact;
    MarkTarget(art, clip, Palette::Gold, Hit);

    const Prop hole = AddProp(art, "Hole", "main/raid-hole", Effects);
    clip.UniformScale(hole.Pivot, {{Hit, 0}, {Hit + 0.25f, 1.1f, Ease::OutBack}});

    // The spade turns about its tip: it sniffs around, rears up, digs in, and levers the coins out.
    Transform& tip = AddPivot(art, "Spade");
    // The picture is raised by 128 so that the spade's point, not its middle, lies on the pivot
    // that the keys move and turn.
    AddProp(tip, "Tool", "main/item-raid", Effects + 1).At({0, 128});
    clip.UniformScale(tip, {{0, 0}, {0.4f, 1.25f, Ease::OutBack}, {SpadeThrust, 1.25f}, {Hit, 1}});
    // Between SpadeThrust and the hit, 0.34 s go into rearing up and 0.16 s into the strike. The
    // repeated key at {0, -6} then pins the tip in the hole for half a second, while the angles
    // below tilt the handle to -42 degrees.
    clip.Position(tip, {{0, {0, 220, 0}},
                        {0.55f, {-110, 170, 0}, Ease::InOutSine},
                        {1.05f, {100, 200, 0}, Ease::InOutSine},
                        {SpadeThrust, {0, 150, 0}, Ease::InOutSine},
                        {Hit - 0.16f, {40, 380, 0}, Ease::OutQuad},
                        {Hit, {0, -6, 0}, Ease::InCubic},
                        {Hit + 0.5f, {0, -6, 0}},
                        {Hit + 0.9f, {64, -4, 0}, Ease::InOutSine}});
    clip.Angles(tip, {{0, {}},
                      {0.55f, {0, 0, 14}, Ease::InOutSine},
                      {1.05f, {0, 0, -14}, Ease::InOutSine},
                      {SpadeThrust, {}, Ease::InOutSine},
                      {Hit, {0, 0, -6}},
                      {Hit + 0.3f, {0, 0, -42}, Ease::OutQuad},
                      {Hit + 0.9f, {0, 0, -20}, Ease::InOutSine}});
    StartAt(clip, Hit, AddEmitter(art, "Debris", Bursts::Debris(14), Effects + 2));
}

MenuItemAttackView& AddItem(GameObject& parent, std::string name, float impact, Choreography stage) {
    // The item starts inactive, so its default state does not play until the item is activated.
    GameObject& item = parent.AddChild(std::move(name)).SetActive(false);
    Transform& pivot = AddPivot(item, "Pivot");
    Transform& target = AddPivot(pivot, "Target");
    PlaceOnStage(target, DefaultEnd);

    AnimationClip clip(impact + Aftermath);
    // The stage function gets only the art below the target. No key therefore touches the pivot or
    // the target, whose position the flight description reads further down. The clip is filled
    // before it is given to the animator.
    stage(AddArtSpace(target, "Art"), clip);
    item.AddComponent<Animator>().AddState("Fly", clip).SetDefaultState("Fly");
    return item.AddComponent<MenuItemAttackView>(MenuItemAttackView::Flight{
        .Parts = {{pivot, target.Position(), Views::AdaptationType::EndPositionAdapted}},
        .DefaultEndingPosition = target.Position(),
        .TargetReachDuration = impact,
        .AttackDuration = clip.Length(),
    });
}

FadingText& AddCoinsWon(GameObject& parent) {
    // The text stands in the world, so its size of 84 canvas units is converted to world units.
    FadingText& text = AddWorldFadingText(parent, "CoinsWon", 84 / MainMenuStage::CanvasUnitsPerWorldUnit, 0.5f);
    // White and well above the point of impact, to stand out from the coins and the blast.
    text.Object().GetComponent<Text>().SetStyle(TextStyles::Label).RectTransform().SetPivot({0.5f, -2.4f});
    return text;
}

// `burst` coins come out at once and `rate` more per second for 0.9 s. The attack uses 14 and 0, a
// single gush, while the raid uses 6 and 26, which adds about 23 coins in a stream.
GameObject& AddCoinFountain(GameObject& parent, std::string name, int burst, float rate) {
    GameObject& fountain = parent.AddChild(std::move(name));
    AddEmitter(AddArtSpace(fountain, "Art"), "Coins",
               {.Pictures = Pictures({"fx/coin"}),
                .Duration = 0.9f,
                .Burst = burst,
                .Rate = rate,
                .Spread = 26,
                .Speed = {950, 1500},
                .Gravity = {0, -2600, 0},
                .Lifetime = {1, 1.3f},
                .Width = {52, 78},
                .Spin = {-300, 300},
                .FadeOut = 0.2f},
               Effects + 4);
    return fountain;
}

}  // namespace

MainScreenTargetIslandView& AddTargetIsland(Scene& scene) {
    GameObject& root = scene.AddObject("TargetIsland");
    GameObject& place = root.AddChild("Place");
    PlaceOnStage(place.Transform());
    GameObject& holder = place.AddChild("Holder");
    // This has to come before the view is made, since the holder is a bare object until then and
    // its MainScreenIslandParent is looked up below.
    BuildIslandHolder(holder);

    return root.AddComponent<MainScreenTargetIslandView>(MainScreenTargetIslandView::Parts{
        .IslandParent = holder.GetComponent<Views::MainScreenIslandParent>(),
        .FadingText = AddCoinsWon(place),
        .AttackItem = AddItem(root, "AttackItem", BombImpact, StageAttack),
        .RaidItem = AddItem(root, "RaidItem", SpadeImpact, StageRaid),
        .AttackReflectItem = AddItem(root, "ReflectItem", BombImpact, StageReflect),
        .AttackCoins = AddCoinFountain(place, "AttackCoins", 14, 0),
        .RaidCoins = AddCoinFountain(place, "RaidCoins", 6, 26),
    });
}

}  // namespace Skerrow::Game::Scenes
