#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"
#include "ui/table/Forward.h"
#include "ui/table/cards/CardViewsData.h"

namespace Skerrow::Game::Views::Players {

/// Opens the fan on its object wider on a wider screen, in proportion, and keeps the cards it holds centred in the
/// game's area of the screen and clear of its edges, however tall their stacks stand at either end.
class PlayerRadiallyPlacedListWidthAdapter : public Engine::Component {
public:
    /// The game area's width over its height at which the fan keeps its own angle. The margin, a share of that
    /// width, is kept free of cards at either side.
    PlayerRadiallyPlacedListWidthAdapter(float referenceRatio, float edgeMargin);

    /// Shows at the next update.
    void SetReferenceRatio(float ratio);
    /// The cards that stand below this label on the screen stay below it: the fan sinks as far as they need.
    void KeepBelow(const Engine::RectTransform& label) { _ceiling = label; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void Adapt();
    /// Measures where the cards are going on the screen, and moves the fan or closes it up if they need it.
    void Fit(const Engine::Camera& camera, const CardViewList& views);
    /// Sinks the fan as far as its cards under the label need, and lifts it again, no higher than where it was set.
    void KeepUnderCeiling(const Engine::Camera& camera, const CardViewList& views);

    MyPlayerView& _playerView;
    float _referenceRatio;
    float _edgeMargin;
    Engine::Handle<const Engine::RectTransform> _ceiling;
    float _defaultAngle = 0;
    float _adaptRatio = 0;
    /// Filled anew each frame; kept so that a resting hand allocates nothing.
    CardViewList _views;
};

}  // namespace Skerrow::Game::Views::Players
