/*
 * Builds the objects that appear in numbers on the island screen: holder, build sign, damage
 * marker, construction site, star and coin. Each function takes an object, hangs pictures and
 * emitters under an art space, where positions are canvas units, and adds the view last, once the
 * pieces that the view takes exist. What sits directly on the object stays in world units, so such
 * sizes go through ToWorldUnits. The timings of a construction site all derive from the constants
 * of ConstructionView.
 */
#include "scenes/meta/islands/IslandTemplates.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Animator.h"
#include "engine/scene/BoxCollider.h"
#include "scenes/meta/MainMenuStage.h"
#include "scenes/meta/islands/Bursts.h"
#include "scenes/meta/islands/Props.h"
#include "ui/meta/building/BuildSignView.h"
#include "ui/meta/building/ConstructionView.h"
#include "ui/meta/building/DamagedDecorView.h"
#include "ui/meta/islands/MainScreenIslandParent.h"
#include "ui/meta/rewards/RewardCoinView.h"
#include "ui/meta/rewards/StarView.h"

namespace Skerrow::Game::Scenes {
namespace {

using namespace Engine;
using namespace Props;
using namespace Views;

// The wrist pivot is what turns. The head lies at {-20, 80} from it, so it sweeps an arc instead
// of spinning on the spot.
void AddHammering(GameObject& art) {
    constexpr float Work = ConstructionView::WorkDuration;
    Transform& wrist = AddPivot(art, "Hammer", {130, 90});
    AddProp(wrist, "Head", "icon/hammer", MainMenuOrder::Effects + 2).At({-20, 80}).Zoomed(1.6f);

    Keyframes<Vector3> swings;
    // One blow starts every 0.4 s, at 50 degrees, and reaches -35 degrees 0.26 s later. The last
    // blow may have its second key after Work, which does not show, since the wrist is scaled to 0
    // by then.
    for (float time = 0; time < Work; time += 0.4f) {
        swings.push_back({time, {0, 0, 50}, Ease::InCubic});
        swings.push_back({time + 0.26f, {0, 0, -35}, Ease::OutQuad});
    }
    AnimationClip work(ConstructionView::TotalDuration);
    work.Angles(wrist, std::move(swings));
    // Work has to stay above 0.4 s, or the key at Work - 0.15 would come before the one at 0.25.
    work.UniformScale(wrist, {{0, 0}, {0.25f, 1, Ease::OutBack}, {Work - 0.15f, 1}, {Work, 0}});
    art.AddComponent<Animator>().AddState("Work", work).SetDefaultState("Work");
}

}  // namespace

void BuildIslandHolder(GameObject& holder) {
    GameObject& shadow = AddArtSpace(holder.SetName("IslandHolder"), "IslandShadow");
    AddProp(shadow, "Shadow", "main/island-shadow", MainMenuOrder::Shadow).At({0, -520});
    // The island's parent hangs on the holder itself, not in the art space, so islands put there
    // are not shrunk to canvas units as the shadow is.
    holder.AddComponent<MainScreenIslandParent>(AddPivot(holder, "IslandParent"), shadow);
}

void BuildBuildSign(GameObject& sign) {
    GameObject& art = AddArtSpace(sign.SetName("BuildSign"), "Art");
    const Prop build = AddProp(art, "Build", "main/sign-build", MainMenuOrder::Signs);
    const Prop repair = AddProp(art, "Repair", "main/sign-repair", MainMenuOrder::Signs);

    // Well beyond the picture, since a pulsing sign is only half as high.
    sign.SetLayer(Layers::Clickables());
    // The collider is on the sign, outside the art space, hence the conversion. It reaches from 40
    // below the sign's origin to 220 above it, in canvas units, and the 0.01 gives it some depth.
    sign.AddComponent<BoxCollider>(ToWorldUnits({200, 260}) + Vector3{0, 0, 0.01f}, ToWorldUnits({0, 90}));
    // The repair picture was made with the sprite for enough coins, so that one is read back from
    // it, and only the other is looked up.
    sign.AddComponent<BuildSignView>(BuildSignView::Parts{
        .BuildVisual = build.Pivot.Object(),
        .RepairVisual = repair.Pivot.Object(),
        .RepairSpriteRenderer = repair.Picture,
        .RepairEnoughCoinSprite = repair.Picture.Sprite(),
        .RepairInsufficientCoinSprite = Assets::GetSprite("main/sign-repair-short"),
    });
}

void BuildDamageMarker(GameObject& marker) {
    GameObject& art = AddArtSpace(marker.SetName("DamageMarker"), "Art");
    const Prop fire = AddProp(art, "Fire", "main/damage", MainMenuOrder::Damage + 1).At({0, -30}).Zoomed(0.85f);
    // At 2.2 puffs a second, each living about 1.85 s, some four are in the air at once. They are
    // drawn one order below the fire.
    AddEmitter(art, "Smoke",
               {.Pictures = Pictures({"fx/puff"}),
                .Colors = {Color::FromHex(0x5A5F7D, 0.55f)},
                .Looping = true,
                .Prewarmed = true,
                .Rate = 2.2f,
                .Area = {50, 0, 0},
                .Direction = {0.2f, 1, 0},
                .Spread = 10,
                .Speed = {60, 90},
                .Lifetime = {1.6f, 2.1f},
                .Width = {50, 70},
                .EndScale = 1.9f,
                .Angle = {0, 360},
                .Spin = {-30, 30},
                .FadeIn = 0.2f,
                .FadeOut = 0.7f},
               MainMenuOrder::Damage, {0, 90});

    AnimationClip flicker(0.7f);
    // The last key equals the first, so the loop has no jump. The pivot is scaled and not the
    // picture, whose own scale holds the zoom of 0.85.
    flicker.Looping().Scale(fire.Pivot, {{0, {1.03f, 0.96f, 1}},
                                         {0.35f, {0.97f, 1.05f, 1}, Ease::InOutSine},
                                         {0.7f, {1.03f, 0.96f, 1}, Ease::InOutSine}});
    art.AddComponent<Animator>().AddState("Burn", flicker).SetDefaultState("Burn");
    marker.AddComponent<DamagedDecorView>();
}

void BuildConstruction(GameObject& site) {
    GameObject& art = AddArtSpace(site.SetName("Construction"), "Art");

    ParticleSettings dust = Bursts::Puffs(5, Color::White);
    dust.Colors.push_back(Palette::Cream);
    // The dust stops 0.25 s before the work does. The chips below copy this duration, so change
    // both together.
    dust.Duration = ConstructionView::WorkDuration - 0.25f;
    dust.Rate = 18;
    dust.Speed = {120, 340};
    AddEmitter(art, "Dust", dust, MainMenuOrder::Effects + 1, {0, 50});

    ParticleSettings chips = Bursts::Debris(0);
    chips.Duration = dust.Duration;
    chips.Rate = 9;
    AddEmitter(art, "Chips", chips, MainMenuOrder::Effects, {0, 60});

    ParticleSettings sparkles = Bursts::Sparkles(22, 1100);
    // The sparkles wait until 0.1 s after the hammer has shrunk away.
    sparkles.Delay = ConstructionView::WorkDuration + 0.1f;
    AddEmitter(art, "Sparkles", sparkles, MainMenuOrder::Effects + 3, {0, 130});

    AddHammering(art);
    site.AddComponent<ConstructionView>();
}

void BuildStar(GameObject& star) {
    PlaceOnStage(star.SetName("FlyingStar").SetLayer(OverlayLayer()).Transform());
    GameObject& art = AddArtSpace(star, "Art");
    AddEmitter(art, "Trail", Bursts::Trail(), SortingOrder::OverCanvas);
    const Prop picture = AddProp(art, "Pivot", "icon/star", SortingOrder::OverCanvas + 1).Zoomed(0.85f);
    star.AddComponent<StarView>(picture.Pivot, picture.Picture);
}

void BuildRewardCoin(GameObject& coin) {
    PlaceOnStage(coin.SetName("RewardCoin").SetLayer(OverlayLayer()).Transform());
    GameObject& art = AddArtSpace(coin, "Art");
    const Prop picture = AddProp(art, "Coin", "icon/coin", SortingOrder::OverCanvas + 2);

    ParticleSettings impact = Bursts::Sparkles(8, 520);
    // The sparkles must not go off as the coin appears, so they do not play on being enabled. The
    // view gets the emitter along with the trail's.
    impact.PlaysWhenEnabled = false;
    coin.AddComponent<RewardCoinView>(RewardCoinView::Parts{
        .SpinPivot = picture.Pivot,
        .CoinObject = picture.Pivot.Object(),
        .ImpactParticleSystem = AddEmitter(art, "Impact", impact, SortingOrder::OverCanvas + 1),
        .TrailParticles = AddEmitter(art, "Trail", Bursts::Trail(), SortingOrder::OverCanvas + 1),
    });
}

}  // namespace Skerrow::Game::Scenes
