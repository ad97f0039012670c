#pragma once

#include <vector>

#include "engine/render/SurfaceRenderer.h"
#include "engine/scene/Component.h"
#include "ui/table/cards/CardLocation.h"

namespace Skerrow::Game::Views::Cards {

/// One card on the table: its picture, its colour, and where it belongs. It never moves itself.
class CardView : public Engine::Component {
public:
    using Pool = Engine::Pool<CardView>;

    /// The renderer has the side and the face as its first two materials. The object must have its shadows already.
    CardView(Engine::Handle<Engine::SurfaceRenderer> renderer, std::vector<Engine::Handle<Engine::Text>> rankTexts);
    void Initialize(const CardViewData& cardViewData);

    /// Shows this card from now on, neither selected nor dimmed.
    void Bind(CardPtr card);
    const CardPtr& Card() const { return _card; }

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    bool Dimmed() const { return _dimmed; }
    void SetDimmed(bool dimmed);

    CardLocation Location() const { return LocationInfo.Location().CardLocation; }
    /// Anywhere but in the player's hand, the card is no longer selected.
    void SetCardLocation(Engine::Vector3 position, Engine::Quaternion rotation, CardLocation location);

    /// Pulses until the highlight is stopped or the selection changes.
    void PlaySelectedColorAnimation();
    void StopHighlight();
    bool IsHighlighted() const { return _pulse.IsActive(); }

    Engine::SurfaceRenderer& Renderer() const { return *_renderer; }
    Game::CardShadowsView& CardShadowsView() const { return LocationInfo.CardShadowsView; }

    CardLocationInfo LocationInfo;
    Base::Event<const CardPtr&, bool> SelectionChanged;

private:
    void OnEnable() override { _selected = false; }

    void RefreshRank();
    void RefreshColor();
    Engine::Color RestingColor() const;
    void SetCardColor(Engine::Color color);

    Engine::Handle<Engine::SurfaceRenderer> _renderer;
    std::vector<Engine::Handle<Engine::Text>> _rankTexts;
    const CardViewData* _cardViewData = nullptr;

    CardPtr _card;
    Base::Subscription _cardSet;
    Engine::MaterialOverride _facePropertyBlock;
    bool _selected = false;
    bool _dimmed = false;
    Engine::OwnedTween _pulse;
};

}  // namespace Skerrow::Game::Views::Cards
