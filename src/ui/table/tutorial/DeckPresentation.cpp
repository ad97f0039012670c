/*
 * Works out a place before the camera for every card, flies them all there, then lifts the later
 * suits out from behind the first. One pass starts the tweens with staggered delays, and the
 * routine then just waits out the total time.
 */
#include "ui/table/tutorial/DeckPresentation.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/model/cards/GameRules.h"
#include "game/model/cards/SkerrowCard.h"
#include "ui/table/cards/CardView.h"
#include "ui/table/shadows/CardShadowsView.h"

namespace Skerrow::Game::Controllers::Tutorial {

namespace {

namespace Tweens = Engine::Tweens;
using Engine::Vector3;

constexpr float RankCount = GameRules::IncludedRanks.size();
constexpr float SuitCount = GameRules::IncludedSuits.size();

constexpr float DistanceFromCamera = 12;
constexpr float DepthPerRank = -0.1f;
// With four suits the last lies 0.075 back, less than the 0.1 between ranks, so that neighbouring
// columns do not interleave in depth.
constexpr float DepthPerSuit = 0.025f;
constexpr float RisePerSuit = 0.4f;

constexpr float FlightSeconds = 1;
constexpr float DelayPerRank = 0.1f;
constexpr float DelayPerSuit = 0.25f;
constexpr float RiseSeconds = 0.5f;
constexpr float AllLandedSeconds = FlightSeconds + DelayPerRank * RankCount;

float IndexIn(const auto& items, auto item) {
    return static_cast<float>(std::ranges::find(items, item) - items.begin());
}

}  // namespace

Engine::Routine PresentAllCards(CardViewList cards, const Engine::Camera& camera) {
    const Engine::Transform& eye = camera.Transform();
    const Vector3 left = camera.ViewportToWorld({0.05f, 0.4f, DistanceFromCamera});
    const Vector3 right = camera.ViewportToWorld({0.9f, 0.4f, DistanceFromCamera});
    // One step more than there are ranks leaves a gap at both ends: eight columns stand at 1/9 to
    // 8/9 of the way.
    const Vector3 step = (right - left) / (RankCount + 1) + eye.Forward() * DepthPerRank;

    // Lives in the routine's frame, so that the end of the routine also ends the tweens started on
    // it.
    const Base::Owner tweens;
    for (CardView* view : cards) {
        Engine::Transform& card = view->Transform();
        const float column = IndexIn(GameRules::IncludedRanks, view->Card()->Rank);
        const float row = IndexIn(GameRules::IncludedSuits, view->Card()->Suit);

        const Vector3 place = left + step * (column + 1) + eye.Forward() * (DepthPerSuit * row);
        // The last rank leaves first: of eight columns, the last waits 0.1 s and the first 0.8 s,
        // landing at 1.8 s.
        Tweens::Move(card, place, FlightSeconds).SetDelay((RankCount - column) * DelayPerRank).Start(tweens);
        Tweens::Rotate(card, eye.Rotation(), FlightSeconds).Start(tweens);

        const auto castShadow = [view] { view->CardShadowsView().SetCloseShadowActive(true); };
        if (row == 0) {
            castShadow();
            continue;
        }
        // Relative to where the card has landed, so it must not begin before the flight is over;
        // the delay sees to that.
        Tweens::Move(card, eye.Up() * (RisePerSuit * row), RiseSeconds)
            .Relative()
            .SetDelay(AllLandedSeconds + DelayPerSuit * row)
            .OnStart(castShadow)
            .Start(tweens);
    }
    co_await Engine::WaitSeconds(AllLandedSeconds + DelayPerSuit * SuitCount + RiseSeconds);
}

}  // namespace Skerrow::Game::Controllers::Tutorial
