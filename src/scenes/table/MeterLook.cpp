/*
 * Puts together the meter's card in the world, with its reward picture, amount, animation and
 * particles, and separately fills in the object of a trailing spark. The parts are made first and
 * handed over as one `Look`, so the view finds them ready when it is constructed. Sizes are
 * written in canvas units and multiplied by `Unit`; depths stay in world units. Sorting orders
 * keep the layers apart: the rays lie one below the face, the picture and the amount one above it.
 */
#include "scenes/table/MeterLook.h"

#include "engine/assets/Assets.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/kit/Layers.h"
#include "scenes/shared/RewardIcons.h"
#include "scenes/shared/SharedViews.h"
#include "scenes/table/TableSpace.h"
#include "ui/table/constants/TableConstants.h"
#include "ui/table/meter/SkerrowMeterParticleView.h"
#include "ui/table/meter/SkerrowMeterView.h"

namespace Skerrow::Game::Scenes {
namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Assets::GetSprite;

// At the hover distance one canvas unit is 8.6 / 1890, or about 0.00455 world units.
constexpr float Unit = TableSpace::HoverUnit;

// The point is counted in canvas units from the meter's middle, but the depth in world units. The
// meter is turned like the camera, so a negative depth brings the point nearer to the viewer.
Engine::Transform& AddPoint(GameObject& meter, std::string name, Vector2 point, float depth) {
    return meter.AddChild(std::move(name)).Transform().SetLocalPosition(Engine::WithZ(point * Unit, depth));
}

// The reward types are dropped here, so a sprite is known just by its place in `RewardIconKeys`; a
// change of order there changes this list too.
std::vector<Engine::Sprite> RewardSprites() {
    std::vector<Engine::Sprite> sprites;
    for (const auto& [type, key] : RewardIconKeys) sprites.push_back(GetSprite(key));
    return sprites;
}

/// The card, and the same picture over it again as the light that makes it flash.
Engine::MeshRenderer& AddCardFace(GameObject& card) {
    const Engine::Material face{.Picture = GetSprite("table/meter-card")};
    const Engine::Material flash{
        .Picture = face.Picture, .Tint = Engine::Color::Clear, .Blend = Engine::Blend::Additive};
    Engine::Mesh mesh = Engine::Mesh::Quad(face.Picture.Size * Unit);
    // The second part repeats the quad, so that there is one part for each of the two materials.
    // The flash lies exactly on the face and adds no light while its tint is clear.
    mesh.Parts.push_back(mesh.Parts.front());
    return card.AddChild("Face").AddComponent<Engine::MeshRenderer>(mesh, std::vector{face, flash}, TableOrder::Meter);
}

/// The card swells and wags while rays turn behind it.
Engine::Animator& AddRewardAnimation(GameObject& meter, Engine::Transform& card) {
    // The keys below are fixed up to 1.5 seconds while the last ones use `End`, so the duration
    // has to stay longer than that for the keys to keep their order.
    constexpr float End = SkerrowMeterViewConstants::AnimationDuration;
    auto& rays = AddSprite(meter, "Rays", "fx/rays", Unit, TableOrder::Meter - 1).SetSize(Vector2::One * 560 * Unit);
    // The rays start switched off. The clip's `Active` track turns them on at 0 and off again at
    // `End`, after their alpha has reached 0.
    rays.SetColor(Palette::Gold).Object().SetActive(false);

    Engine::AnimationClip clip(End);
    clip.UniformScale(card, {{0, 1}, {0.3f, 1.18f, Ease::OutBack}, {1.5f, 1.18f}, {End, 1, Ease::InBack}})
        .Angles(card, {{0.2f, {}},
                       {0.4f, {0, 0, 10}, Ease::InOutSine},
                       {0.7f, {0, 0, -8}, Ease::InOutSine},
                       {1.0f, {0, 0, 5}, Ease::InOutSine},
                       {1.3f, {}, Ease::InOutSine}})
        .Active(rays.Object(), {{0, true}, {End, false}})
        .Alpha(rays, {{0, 0}, {0.25f, 1}, {1.4f, 1}, {End, 0}})
        .Angles(rays.Transform(), {{0, {}}, {End, {0, 0, -90}}});
    return meter.AddComponent<Engine::Animator>().AddState(std::string(SkerrowMeterView::RewardGainAnimation), clip);
}

// The burst does not play by itself when enabled; it has to be started. Its point is 72 canvas
// units below the meter's middle, level with the amount, and slightly in front of the card.
Engine::ParticleEmitter& AddStepBurst(GameObject& meter) {
    const Engine::ParticleSettings stars{.Pictures = {GetSprite("fx/star"), GetSprite("fx/sparkle")},
                                         .Colors = {Palette::Gold, Engine::Color::White},
                                         .PlaysWhenEnabled = false,
                                         .Burst = 12,
                                         .Spread = 180,
                                         .Speed = {1.6f, 3},
                                         .Drag = 4,
                                         .Lifetime = {0.4f, 0.7f},
                                         .Width = {0.14f, 0.26f},
                                         .EndScale = 0.3f,
                                         .Spin = {-180, 180}};
    return AddPoint(meter, "Burst", {0, -72}, -0.05f)
        .Object()
        .AddComponent<Engine::ParticleEmitter>(stars, SortingOrder::Effects);
}

}  // namespace

SkerrowMeterView& AddMeter(GameObject& table) {
    GameObject& meter = table.AddChild("Meter");
    meter.Transform().SetRotation(TableSpace::CameraRotation());
    // The adapter holds the meter to this point of the view, then shifts it left by 122 canvas
    // units, about 0.56 world units, so that the card does not hang over the edge.
    const Vector3 rightEdge{1, 0.718f, TableSpace::HoverDistance};

    GameObject& card = meter.AddChild("Card");
    auto& reward =
        AddSprite(card, "Reward", "icon/coin", Unit, TableOrder::Meter + 1).SetSize(Vector2::One * 108 * Unit);
    reward.Transform().SetLocalPosition({0, 28 * Unit, 0});
    Engine::Text& amount = AddWorldLabel(card, "Amount", 50 * Unit, TableOrder::Meter + 1, 130 * Unit);
    amount.Transform().SetLocalPosition({0, -72 * Unit, 0});

    const TooltipSource::Content hint{
        .Text = "UNCALLED SKERROWS\nFILL THIS CARD!", .Offset = {-48, -116}, .VerticalFlip = true};

    // The initialisers run from top to bottom, before the view is added. The animation moves the
    // inner card and not the meter, so it does not disturb the place that the adapter gives the
    // meter.
    return meter.AddComponent<SkerrowMeterView>(SkerrowMeterView::Look{
        .CardAnimator = AddRewardAnimation(meter, card.Transform()),
        .CardRenderer = AddCardFace(card),
        .AmountText = amount,
        .RewardSpriteRenderer = reward,
        .RewardSprites = RewardSprites(),
        .FadingText = AddWorldFadingText(meter, "RewardText", 76 * Unit, 0.6f),
        .FadingTextStartTransform = AddPoint(meter, "RewardTextStart", {-190, -215}, -0.8f),
        .ExplosionParticle = AddStepBurst(meter),
        .CardRepresentationTarget = AddPoint(meter, "Target", {0, 20}, -0.05f),
        .TooltipSource = meter.AddComponent<TooltipSource>(hint),
        .ViewportAdapter = meter.AddComponent<ViewportAdapter>(rightEdge, Vector3::Right * -122 * Unit),
    });
}

void BuildMeterParticle(GameObject& spark) {
    // The particles live in world space, so they stay behind as the spark moves and form a trail.
    // At 40 a second, each lasting 0.25 seconds, about ten are visible at a time.
    const Engine::ParticleSettings trail{.Pictures = {GetSprite("fx/sparkle")},
                                         .Colors = {Palette::Gold},
                                         .Duration = 0.66f,
                                         .PlaysWhenEnabled = false,
                                         .Rate = 40,
                                         .InWorldSpace = true,
                                         .Lifetime = 0.25f,
                                         .Width = {0.2f, 0.35f},
                                         .EndScale = 0};
    spark.SetName("MeterParticle").AddComponent<Engine::ParticleEmitter>(trail, SortingOrder::Effects);
    spark.AddComponent<SkerrowMeterParticleView>();
}

}  // namespace Skerrow::Game::Scenes
