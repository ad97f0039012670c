/*
 * Builds the show that accompanies the unlocking of a new island: looping fireworks, a headline, a
 * gift box and a card that turns over to show a reward. Motion is stored as named animator states,
 * and the assembled view receives the animators and objects that it needs to run them. States can
 * follow one another on the same transforms, so several of them begin with keys that undo what an
 * earlier one left behind. Explicit sorting orders put the card above the box.
 */
#include "scenes/meta/islands/CelebrationLook.h"

#include <array>

#include "engine/tween/Tweens.h"
#include "scenes/kit/Kit.h"
#include "scenes/meta/islands/Bursts.h"
#include "scenes/meta/islands/Props.h"
#include "scenes/shared/RewardIcons.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Engine;
using namespace Props;
using namespace Views;
using MainMenuOrder::Effects;

struct Rocket {
    Vector2 Position;
    Color Colour;
    // Seconds before the first burst. The values stay below the period of 1.6 s in AddRocket, so
    // all the rockets have gone off once within one period.
    float Delay;
};

constexpr std::array<Rocket, 5> Rockets{{
    {{-290, 480}, Palette::Gold, 0},
    {{300, 540}, Color::FromHex(0xFF7AB6), 0.3f},
    {{0, 420}, Color::FromHex(0xFFF0A8), 0.65f},
    {{-330, -120}, Color::FromHex(0xFF8A4C), 0.95f},
    {{330, 60}, Palette::Gold, 1.25f},
}};

void AddRocket(GameObject& art, const Rocket& rocket) {
    // The three emitters of a rocket share this period and the delay. If one of them differed, its
    // part would come apart from the others.
    constexpr float Period = 1.6f;
    AddEmitter(art, "Stars",
               {.Pictures = Pictures({"fx/star"}),
                .Colors = {rocket.Colour},
                .Duration = Period,
                .Delay = rocket.Delay,
                .Looping = true,
                .Burst = 44,
                .Spread = 180,
                .Speed = {880, 1020},
                .Gravity = {0, -130, 0},
                .Drag = 3.6f,
                .Lifetime = {0.9f, 1.2f},
                .Width = {36, 54},
                .EndScale = 0.4f,
                .Angle = {0, 360},
                .Spin = {-160, 160}},
               Effects + 1, rocket.Position);
    AddEmitter(art, "Flash",
               {.Pictures = Pictures({"fx/glow"}),
                .Colors = {Palette::Paper},
                .Duration = Period,
                .Delay = rocket.Delay,
                .Looping = true,
                .Burst = 1,
                .Lifetime = 0.35f,
                .Width = 260,
                .EndScale = 2.2f,
                .FadeOut = 0.9f},
               Effects, rocket.Position);
    AddEmitter(art, "Sparks",
               {.Pictures = Pictures({"fx/sparkle"}),
                .Colors = {Color::White, rocket.Colour},
                .Duration = Period,
                .Delay = rocket.Delay,
                .Looping = true,
                .Burst = 20,
                .Spread = 180,
                .Speed = {200, 600},
                .Gravity = {0, -130, 0},
                .Drag = 3.6f,
                .Lifetime = {0.7f, 1.1f},
                .Width = {34, 56},
                .EndScale = 0.3f},
               Effects, rocket.Position);
}

GameObject& AddFireworks(GameObject& parent) {
    GameObject& art = AddArtSpace(parent, "Fireworks");
    for (const Rocket& rocket : Rockets) AddRocket(art, rocket);
    for (const float side : {-1.f, 1.f}) {
        ParticleSettings confetti = Bursts::Confetti(30);
        // Each cannon stands at one side and fires up and inwards: side -1 is at x = -600 and aims
        // along {0.6, 1}.
        confetti.Direction = {-side * 0.6f, 1, 0};
        // The shared confetti is a wide, single burst. Here it becomes a narrow and faster jet
        // that repeats every two seconds.
        confetti.Spread = 22;
        confetti.Speed = {1300, 3200};
        confetti.Duration = 2;
        confetti.Looping = true;
        AddEmitter(art, "Confetti", confetti, Effects + 2, {side * 600, -420});
    }
    return art;
}

Animator& AddCongratulation(RectTransform& parent) {
    RectTransform& root = Ui::AddRect(parent, "Congratulation", Place::Around(Anchor::Top, {0, -310}, {940, 250}));
    Kit::AddRibbon(root, "Headline", "CONGRATULATIONS!", Tone::Gold, Place::Top(Kit::RibbonHeight));
    Kit::AddLabel(root, "Detail", "YOU COMPLETED THIS THEME", FontSize::Large, Place::Bottom(90));

    Transform& sign = root.Transform();
    // Both states scale the same transform, and "Disappear" starts from the full size at which
    // "Appear" ends.
    return root.Object()
        .AddComponent<Animator>()
        .AddState("Appear", AnimationClip(0.8f).UniformScale(sign, {{0, 0}, {0.8f, 1, Easing::OutElastic(1, 0.6f)}}))
        .AddState("Disappear", AnimationClip(0.25f).UniformScale(sign, {{0, 1}, {0.25f, 0, Ease::InBack}}));
}

// A full turn ends in the attitude where it began, so the repeat does not show. The linear ease
// matters, as any other would make the speed pulse once per turn.
void TurnForEver(Transform& rays) {
    Tweens::Turn(rays, {0, 0, -360}, 14).SetEase(Ease::Linear).LoopForever().Start(rays.Object());
}

// The box and its surroundings both use these durations, so that the shadow and the shine arrive
// and leave together with the box.
constexpr float DropDuration = 0.9f;
constexpr float DisappearDuration = 0.5f;

/// The box crouches and leaps, and is at its highest when the card comes out.
AnimationClip BoxLeap(Transform& box) {
    AnimationClip leap(1.2f);
    // Single keys at time 0 put the box upright and back in place, since the state before may have
    // been cut off in the middle of a wobble.
    leap.Angles(box, {{0, {}}}).Position(box, {{0, {}}});
    // The leap is done by scale alone: wide and low at 0.15 s, narrow and tall at 0.35 s, then an
    // elastic return to normal.
    leap.Scale(box, {{0, Vector3::One},
                     {0.15f, {1.2f, 0.75f, 1}, Ease::OutQuad},
                     {0.35f, {0.88f, 1.22f, 1}, Ease::OutQuad},
                     {1.2f, Vector3::One, Ease::OutElastic}});
    return leap;
}

Animator& AddBox(GameObject& art) {
    constexpr Vector3 LidPosition{0, 160, 0};
    Transform& box = AddPivot(art, "Box");
    AddProp(box, "Base", "main/gift-box", Effects + 2);
    const Prop lid = AddProp(box, "Lid", "main/gift-lid", Effects + 3);

    AnimationClip drop(DropDuration);
    // The box falls from 1100 units up. The single scale and angle keys reset it, as "Disappear"
    // ends at scale 0 and a box dropped again would otherwise stay invisible.
    drop.Position(box, {{0, {0, 1100, 0}}, {DropDuration, {}, Ease::OutBounce}})
        .UniformScale(box, {{0, 1}})
        .Angles(box, {{0, {}}});
    // "Pop" leaves the lid thrown off, turned and transparent, so a new drop has to close the box
    // again.
    drop.Position(lid.Pivot, {{0, LidPosition}}).Angles(lid.Pivot, {{0, {}}}).Alpha(lid.Picture, {{0, 1}});

    AnimationClip beckon(1.4f);
    // The box rests for the first 0.5 s and the last 0.28 s, and the wobble starts and ends
    // upright. The loop therefore has no jump, and there is a pause of 0.78 s between wobbles.
    beckon.Looping().Angles(
        box,
        {{0.5f, {}}, {0.6f, {0, 0, 7}}, {0.74f, {0, 0, -7}}, {0.88f, {0, 0, 5}}, {1.02f, {0, 0, -3}}, {1.12f, {}}});
    beckon.Position(lid.Pivot, {{0.5f, LidPosition},
                                {0.75f, LidPosition + Vector3{0, 26, 0}, Ease::OutQuad},
                                {1.12f, LidPosition, Ease::OutBounce}});

    AnimationClip pop = BoxLeap(box);
    // The lid lets go at 0.15 s, when the box is at its lowest. It stays opaque until 0.55 s and
    // has faded out when its flight ends at 0.8 s.
    pop.Position(lid.Pivot, {{0.15f, LidPosition}, {0.8f, {260, 720, 0}, Ease::OutQuad}});
    pop.Angles(lid.Pivot, {{0.15f, {}}, {0.8f, {0, 0, -140}}}).Alpha(lid.Picture, {{0.55f, 1}, {0.8f, 0}});

    // "Drop" names "Beckon" as the state that follows it. "PopNoLid" is the same leap without keys
    // for the lid, so it does not throw the lid a second time.
    return box.Object()
        .AddComponent<Animator>()
        .AddState("Drop", drop, "Beckon")
        .AddState("Beckon", beckon)
        .AddState("Pop", pop)
        .AddState("PopNoLid", BoxLeap(box))
        .AddState("Disappear",
                  AnimationClip(DisappearDuration).UniformScale(box, {{0, 1}, {DisappearDuration, 0, Ease::InBack}}));
}

/// The shadow under the box, and the shine behind it.
Animator& AddBoxSurroundings(GameObject& art) {
    Transform& all = AddPivot(art, "Surroundings");
    AddProp(all, "Shadow", "main/island-shadow", Effects + 1).Zoomed(0.55f);
    // The turning acts on the rays' own pivot, while the states below scale the parent. The two
    // motions thus never write to the same transform.
    TurnForEver(AddProp(all, "Rays", "fx/rays", Effects).At({0, 130}).Zoomed(1.2f).Tinted(Palette::Paper).Pivot);

    // "Pop" and "PopNoLid" only hold the full size here. They exist so that the state names of the
    // box, apart from "Beckon", work on this animator too.
    const AnimationClip rest = AnimationClip().UniformScale(all, {{0, 1}});
    return all.Object()
        .AddComponent<Animator>()
        .AddState("Drop", AnimationClip(DropDuration).UniformScale(all, {{0, 0}, {DropDuration, 1, Ease::OutBounce}}))
        .AddState("Pop", rest)
        .AddState("PopNoLid", rest)
        .AddState("Disappear",
                  AnimationClip(DisappearDuration).UniformScale(all, {{0, 1}, {DisappearDuration, 0, Ease::InBack}}));
}

GiftBoxView& AddGiftBox(GameObject& parent) {
    GameObject& root = parent.AddChild("GiftBox");
    // The enlargement has a pivot of its own above the box, because the box's states set its scale
    // to absolute values and would overwrite it.
    GameObject& art = AddPivot(AddArtSpace(root, "Art"), "Zoom").SetLocalScale(Vector3::One * 1.2f).Object();
    ParticleSettings confetti = Bursts::Confetti(40);
    confetti.Delay = 0.2f;
    // The confetti waits to be started instead of playing when the box appears. If it starts with
    // the leap, its delay of 0.2 s lets it out just after the crouch, while the box stretches.
    confetti.PlaysWhenEnabled = false;
    // These arguments may be evaluated in any order. Drawing does not depend on that, as each part
    // has an explicit order from Effects to Effects + 4.
    return root.AddComponent<GiftBoxView>(AddBox(art), AddBoxSurroundings(art),
                                          AddEmitter(art, "Confetti", confetti, Effects + 4, {0, 170}));
}

GiftCardView& AddGiftCard(GameObject& parent) {
    constexpr int Order = Effects + 10;
    // The moment when the card is edge-on. The keys that swap its sides and start the rays all
    // refer to it.
    constexpr float HalfTurned = 0.55f;
    GameObject& root = AddArtSpace(parent, "GiftCard");
    Transform& rise = AddPivot(root, "Rise");
    // Holds the rays and both sides of the card, but not the items that leave. Whatever is done to
    // this transform does not affect those items, while both move with "Rise".
    Transform& fade = AddPivot(rise, "Fade");

    const Prop rays = AddProp(fade, "Rays", "fx/rays", Order).Tinted(Color::FromHex(0xFFF0A8));
    Transform& flip = AddPivot(fade, "Flip");
    const Prop back = AddProp(flip, "Back", "main/gift-card-back", Order + 1);
    const Prop face = AddProp(flip, "Face", "main/gift-card-face", Order + 1);
    Text& amount = AddLabel(face.Pivot, "Amount", 52, TextStyles::Label, Order + 2, {0, -118}, 196);

    // The coin stays on the card while copies of it fly. The other items leave it, and pass over the HUD.
    Transform& leaving = AddPivot(rise, "Items");
    leaving.Object().SetLayer(OverlayLayer());
    std::map<RewardEntryType, Handle<Transform>> items;
    for (const auto& [type, key] : RewardIconKeys) {
        // A coin belongs to the face and so shares its visibility and its turn. Every other item
        // hangs beside the card, under the transform in the overlay layer.
        Transform& holder = type == RewardEntryType::Coin ? face.Pivot : leaving;
        const int order = type == RewardEntryType::Coin ? Order + 2 : SortingOrder::OverCanvas;
        items[type] = AddProp(holder, Base::EnumName(type), key, order).At({0, 36}).Zoomed(1.25f).Pivot;
    }

    // Imitates a turn by squeezing the width to 0 at 0.55 s and widening it again by 0.85 s.
    const Keyframes<Vector3> turn{
        {0.35f, Vector3::One}, {HalfTurned, {0, 1, 1}, Ease::InSine}, {0.85f, Vector3::One, Ease::OutBack}};
    AnimationClip appear(0.85f);
    appear.Position(rise, {{0, {0, 240, 0}}, {0.5f, {0, 380, 0}, Ease::OutBack}})
        .UniformScale(rise, {{0, 0}, {0.5f, 1.35f, Ease::OutBack}});
    // The leaving items are not below the flip transform, so they need the same turn keys to look
    // attached to the card. The back is switched off at zero width, where the change cannot be
    // seen.
    appear.Scale(flip, turn).Scale(leaving, turn).Active(back.Pivot.Object(), {{0, true}, {HalfTurned, false}});
    // The face and the leaving items appear at the very moment when the back goes, so there is
    // neither a gap nor an overlap.
    for (Transform* side : {&face.Pivot, &leaving}) appear.Active(side->Object(), {{0, false}, {HalfTurned, true}});

    AnimationClip shine(5);
    // The rays stay at scale 0 until the card is half turned, then grow while the card shows its
    // face. They turn by 130 degrees in five seconds.
    shine.UniformScale(rays.Pivot, {{HalfTurned, 0}, {1, 1.15f, Ease::OutBack}})
        .Angles(rays.Pivot, {{0, {}}, {5, {0, 0, -130}}});

    // The card and its rays have separate animators because their clips differ in length, 0.85 s
    // against 5 s. Both use the state name "Reset".
    return root.AddComponent<GiftCardView>(GiftCardView::Parts{
        .Animator = rise.Object().AddComponent<Animator>().AddState("Reset", appear),
        .EffectAnimator = rays.Pivot.Object().AddComponent<Animator>().AddState("Reset", shine),
        .AmountText = amount,
        .Items = std::move(items),
        .FadeTransform = fade,
    });
}

}  // namespace

NewIslandUnlockView& AddNewIslandUnlock(const MainMenuStage& stage, std::vector<Handle<Selectable>> lockedMeanwhile) {
    GameObject& root = stage.World.Object().AddChild("NewIslandUnlock");
    // The congratulation is part of the interface and goes under the stage's sky, while the other
    // pieces are placed in the world below this root.
    return root.AddComponent<NewIslandUnlockView>(NewIslandUnlockView::Parts{
        .CongratsTextAnimator = AddCongratulation(stage.Sky),
        .GiftBox = AddGiftBox(root),
        .GiftCard = AddGiftCard(root),
        .NewIslandParticles = AddFireworks(root),
        .SelectablesToBeLocked = std::move(lockedMeanwhile),
    });
}

}  // namespace Skerrow::Game::Scenes
