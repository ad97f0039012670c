#pragma once

#include "engine/scene/Component.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Players {

/// Opens the fan on its object wider on a wider screen, in proportion.
class PlayerRadiallyPlacedListWidthAdapter : public Engine::Component {
public:
    /// The screen's width over its height at which the fan keeps its own angle.
    explicit PlayerRadiallyPlacedListWidthAdapter(float referenceRatio);

    /// Shows at the next update.
    void SetReferenceRatio(float ratio);

private:
    void OnStart() override;
    void OnUpdate() override { Adapt(); }
    void Adapt();

    MyPlayerView& _playerView;
    float _referenceRatio;
    float _defaultAngle = 0;
    float _adaptRatio = 0;
};

}  // namespace Skerrow::Game::Views::Players
