#pragma once

#include "engine/scene/Component.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::Players {

/// Opens the fan on its object wider on a wider screen, in proportion, and keeps the cards it holds centred on the
/// screen and clear of its edges, however tall their stacks stand at either end.
class PlayerRadiallyPlacedListWidthAdapter : public Engine::Component {
public:
    /// The screen's width over its height at which the fan keeps its own angle. The margin, a share of the screen's
    /// width, is kept free of cards at either side.
    PlayerRadiallyPlacedListWidthAdapter(float referenceRatio, float edgeMargin);

    /// Shows at the next update.
    void SetReferenceRatio(float ratio);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Adapt();
    /// Measures where the cards are going on the screen, and moves the fan or closes it up if they need it.
    void Fit();

    MyPlayerView& _playerView;
    float _referenceRatio;
    float _edgeMargin;
    float _defaultAngle = 0;
    float _adaptRatio = 0;
};

}  // namespace Skerrow::Game::Views::Players
