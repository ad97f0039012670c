/*
 * Answers each location change of a followed card view by reparenting its transform, setting its
 * shadows, and then jumping or flying it to the new place. The flight is chosen from where the
 * card was and where it goes. A Flight holds the transform, the target, one random twist and the
 * pace, and its methods build the sequences from them; the manager starts the chosen one and keeps
 * it in the card's own location info.
 */
#include "ui/table/cards/CardMovementManager.h"

#include "base/Random.h"
#include "engine/di/Pool.h"
#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/constants/TableConstants.h"
#include "ui/table/shadows/CardShadowsView.h"

namespace Skerrow::Game::Views::Cards {
namespace {

using namespace CardLocationUtils;
using namespace CardMovementConstants;
using Engine::Ease;
using Engine::Quaternion;
using Engine::Sequence;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

// The range is 180 degrees give or take 72, so a thrown card ends up turned by more than a quarter
// turn from its target rotation, whichever way one counts.
constexpr float LeastPileTwist = 108;
constexpr float MostPileTwist = 252;
/// The share of the way that a thrown card covers before it lands and slides on.
constexpr float DropShare = 0.7f;

bool IsThrown(CardLocation to) {
    return to == CardLocation::Pile || to == CardLocation::OpenedFieldPile;
}

// A card played from a hand to the pile casts a shadow, and so does one swept into the waste. A
// draw from the deck into the player's own hand does not, nor does a move from the pile to the
// FlippedUp row.
bool CastsShadow(CardLocation from, CardLocation to) {
    return (IsOnHand(from) && IsOnDesk(to)) || to == CardLocation::Waste ||
           (IsOnDesk(from) && to == CardLocation::OpponentHand);
}

/// In degrees about the card's own z axis.
float RandomTwist(CardLocation to) {
    if (IsThrown(to)) return Base::Random::Range(LeastPileTwist, MostPileTwist);
    if (to != CardLocation::Deck) return 0;
    // The constant is in radians and the twist in degrees. A card on the deck may turn either way,
    // up to this limit.
    const float limit = Engine::ToDegrees(DeckRotationRandomizationRadianAngle);
    return Base::Random::Range(-limit, limit);
}

/// One card on its way, and the ways it can take.
struct Flight {
    // Multiplying on the right turns the card within its target rotation. With a twist of 200, a
    // share of 0.5 gives 100 degrees, and the default share gives all 200.
    Quaternion Rotation(float shareOfTwist = 1) const {
        return Target.Rotation * Quaternion::Euler(0, 0, Twist * shareOfTwist);
    }

    Vector3 Scale() const { return Vector3::One * (IsOnDesk(Target.CardLocation) ? FieldScale : 1); }

    void Jump() const { Card.SetPosition(Target.Position).SetRotation(Rotation()).SetLocalScale(Scale()); }

    Sequence Throw() const {
        Vector3 landing = Engine::Lerp(Card.Position(), Target.Position, DropShare);
        // On the way from x = 0 to x = 10 the card lands at x = 7 and slides the last 3. Its
        // height is set to the target's, because the interpolated one would leave it hanging with
        // 30% of the drop still to go.
        landing.Y = Target.Position.Y;
        return Sequence()
            .Append(Tweens::Move(Card, landing, CardDropDuration).SetEase(Ease::InSine))
            .Join(Tweens::Rotate(Card, Rotation(0.5f), CardDropDuration).SetEase(Ease::InSine))
            .Join(Tweens::Scale(Card, Scale(), ScaleDuration).SetDelay(ToDeskScaleDelay))
            .Append(Tweens::Move(Card, Target.Position, CardSlideDuration).SetEase(Ease::OutQuint))
            .Join(Tweens::Rotate(Card, Rotation(), CardSlideDuration).SetEase(Ease::OutQuint));
    }

    // Moves the card only. Its rotation and scale are left alone, so it arrives in the waste with
    // the twist it had on the pile.
    Sequence Sweep() const {
        return Sequence()
            .Append(Tweens::Move(Card, Engine::Axis::Y, WasteRiseAmount, Pace.RiseDuration()).Relative())
            .Append(Tweens::Move(Card, Target.Position, Pace.FallDuration()).SetEase(Ease::InBack));
    }

    // The two moves follow each other, while the turn and the scaling are inserted at time 0 and
    // so run alongside them from the start.
    Sequence Draw(Vector3 towardsCamera) const {
        return Sequence()
            .Append(Tweens::Move(Card, towardsCamera * MyPlayerDrawRiseAmount, MyPlayerDrawRiseDuration).Relative())
            .Append(Tweens::Move(Card, Target.Position, MyPlayerDrawReachDuration))
            .Insert(0, Tweens::Rotate(Card, Rotation(), MyPlayerDrawTotalDuration))
            .Insert(0, Tweens::Scale(Card, Scale(), MyPlayerDrawScaleDuration));
    }

    Sequence Glide() const {
        return Sequence()
            .Append(Tweens::Scale(Card, Scale(), ScaleDuration))
            .Join(Tweens::Move(Card, Target.Position, TweenDuration))
            .Join(Tweens::Rotate(Card, Rotation(), TweenDuration));
    }

    // The thrown targets are tested first, so a card bound for the pile is thrown wherever it
    // comes from. A card reaches the waste by a sweep only from the pile; from elsewhere it
    // glides.
    Sequence From(CardLocation from, const Engine::Camera& camera) const {
        const CardLocation to = Target.CardLocation;
        if (IsThrown(to)) return Throw();
        if (from == CardLocation::Pile && to == CardLocation::Waste) return Sweep();
        if (from == CardLocation::Deck && to == CardLocation::PlayerHand) return Draw(-camera.Transform().Forward());
        return Glide();
    }

    Engine::Transform& Card;
    Location Target;
    float Twist;
    const WastePace& Pace;
};

}  // namespace

void CardMovementManager::Initialize() {
    for (const auto& view : _pool.IdleItems()) {
        Follow(view->LocationInfo.OnChange,
               [this](CardLocationInfo& source, const Location& before) { OnCardLocationChange(source, before); });
    }
}

void CardMovementManager::OnCardLocationChange(CardLocationInfo& source, const Location& oldLocation) {
    const CardLocation from = oldLocation.CardLocation;
    const CardLocation to = source.Location().CardLocation;
    if (IsOnDesk(to)) {
        source.Transform.SetParent(_boardParent);
    } else {
        source.Transform.MoveToSceneRoot();
    }

    CardShadowsView& shadows = source.CardShadowsView;
    shadows.SetCloseShadowActive(to == CardLocation::PlayerHand);

    const Flight flight{source.Transform, source.Location(), RandomTwist(to), _wastePace};
    // A card that was nowhere has no start to fly from, so it is put in place at once, twist and
    // scale included, and no tween is started.
    if (from == CardLocation::None) {
        flight.Jump();
        shadows.SetRegularShadowActive(false, true);
        return;
    }

    shadows.SetRegularShadowActive(CastsShadow(from, to), false);
    // The callback is inserted at a fixed time from the start, not appended, so the moment when
    // the shadow goes doesn't depend on which flight was chosen.
    source.Tween = flight.From(from, _camera)
                       .InsertCallback(ShadowFadeDelay, [&shadows] { shadows.SetRegularShadowActive(false, false); })
                       .Start(shadows);
}

}  // namespace Skerrow::Game::Views::Cards
