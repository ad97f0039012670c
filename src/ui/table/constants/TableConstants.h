#pragma once

#include <cstddef>

#include "engine/maths/Color.h"
#include "engine/maths/Vector.h"
#include "engine/scene/Layer.h"

// Times are in seconds and lengths in world units.

namespace Skerrow::Game::Views::Constants {

/// The table explains itself in so many games of a new player, the running one included.
inline constexpr int GuidedGames = 3;

namespace CardViewConstants {
inline constexpr std::size_t SideMaterialIndex = 0;
inline constexpr std::size_t FaceMaterialIndex = 1;
inline constexpr Engine::Color SelectedColor{1, 0.56f, 0};
/// Both of these multiply the tint of the face.
inline constexpr Engine::Color DefaultSideColor = Engine::Color::FromBytes(205, 205, 205);
inline constexpr Engine::Color DimmedColorMultiplier{0.7f, 0.7f, 0.7f};
/// How far the stroke of the pointing hand runs past the outer cards.
inline constexpr Engine::Vector3 CardSizeMultiplier{0.35f, 0.7f, 0.35f};
}  // namespace CardViewConstants

namespace CardMovementConstants {
inline constexpr float TweenDuration = 0.5f;
inline constexpr float CardDropDuration = 0.5f;
inline constexpr float CardSlideDuration = 1;
inline constexpr float FieldScale = 1.25f;
inline constexpr float ScaleDuration = 0.25f;
inline constexpr float ToDeskScaleDelay = 0.25f;
inline constexpr float ShadowFadeDelay = 0.5f;
inline constexpr float DeckRotationRandomizationRadianAngle = 0.1f;
inline constexpr float MyPlayerDrawRiseAmount = 2;
inline constexpr float MyPlayerDrawRiseDuration = 0.4f;
inline constexpr float MyPlayerDrawReachDuration = 0.25f;
inline constexpr float MyPlayerDrawScaleDuration = 0.15f;
inline constexpr float MyPlayerDrawTotalDuration = MyPlayerDrawRiseDuration + MyPlayerDrawReachDuration;
inline constexpr float WasteRiseAmount = 1.28f;

/// At normal speed; `WastePace` scales them.
inline constexpr float WasteRiseDuration = 0.36f;
inline constexpr float WasteFallDuration = 0.1f;
inline constexpr float ParticlePlayDelay = 0.45f;
}  // namespace CardMovementConstants

namespace InputConstants {
/// The longest press that counts as a tap.
inline constexpr float CardClickTimeThreshold = 0.2f;
/// How far a selection drag reaches, and how far a tap does.
inline constexpr float MaxRaycastDistance = 10;
inline constexpr float MaxTapDistance = 1000;

/// A card that is taken off this layer cannot be touched.
inline Engine::Layer CardsLayer() {
    return Engine::LayerNamed("Cards");
}
inline Engine::LayerMask CardsLayerMask() {
    return CardsLayer();
}
}  // namespace InputConstants

namespace MyPlayerViewConstants {
/// From one rank of the fan to the next.
inline constexpr float RadialIndexZOffset = -0.04f;
/// From one card of a rank to the next, along the card's own axes.
inline constexpr Engine::Vector3 InGroupOffset{0, 0.31f, 0.05f};
}  // namespace MyPlayerViewConstants

namespace OpponentViewConstants {
inline constexpr float ZOffsetPerIndex = 0;
}

namespace BoardViewConstants {
/// The height of one card in a stack.
inline constexpr float YOffsetPerIndex = 0.02f;
/// From one revealed card to the next.
inline constexpr float OpenedCardXOffset = 1.15f;
}  // namespace BoardViewConstants

namespace GameViewConstants {
/// From one dealt card to the next.
inline constexpr float DrawDelay = 0.2f;
/// How long a called throw lies open.
inline constexpr float SkerrowMovePreTurnDelay = 2;
/// What the server adds to the first turn for the deal.
inline constexpr float TotalDrawDuration = 5;
}  // namespace GameViewConstants

namespace SkerrowMeterViewConstants {
/// From one step of the counter to the next.
inline constexpr float InterParticleDelay = 0.4f;
/// From the full meter to its reward, and from there to the empty one.
inline constexpr float RewardDelay = 1;
inline constexpr float RewardSetDelay = 1.5f;
inline constexpr float FadingRewardTextDuration = 4;
/// The length of the card's reward animation.
inline constexpr float AnimationDuration = 2;
}  // namespace SkerrowMeterViewConstants

}  // namespace Skerrow::Game::Views::Constants
