#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "ui/table/hand/IPlayerView.h"
#include "ui/toolkit/radial/RadiallyPlacedList.h"

namespace Skerrow::Game::Views::Players {

/// The opponent's fan: one card after the other as they arrived, since their ranks are not known.
class OpponentView : public Engine::Component, public IPlayerView {
public:
    explicit OpponentView(const FanShape& shape) : _shape(shape) {}
    void Initialize(Opponent& opponent, CardViewsData& cardViewsData);

    IPlayer& Player() const override;
    CardBatch<SkerrowCard>& Cards() const override;
    RadialPlacement::RadialPlacer& RadialPlacer() override { return _radiallyPlacedList.RadialPlacer; }
    int RadialElementCount() const override { return _radiallyPlacedList.Count(); }
    void RefreshRadialPlacer();

    /// Where that card lies or is going.
    PositionAnglePair GetCardTarget(int index) const { return _radiallyPlacedList[index]->Target; }

private:
    struct CardElement {
        void SetRadialPlacement(const PositionAnglePair& slot, int index, int totalCount);

        CardView& View;
        PositionAnglePair Target;
    };

    void OnCardAdd(const CardPtr& card);
    void OnCardRemove(const CardPtr& card);

    FanShape _shape;
    Opponent* _opponent = nullptr;
    CardViewsData* _cardViewsData = nullptr;
    RadiallyPlacedList<std::unique_ptr<CardElement>> _radiallyPlacedList;
};

}  // namespace Skerrow::Game::Views::Players
