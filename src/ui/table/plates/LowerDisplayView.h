#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/model/signals/TableSignals.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::UI::Names {

/// The player's side of the table: the name and the put-down button or, for a moment, a gain in their place.
class LowerDisplayView : public Engine::Component {
public:
    /// Its own object shows only with the gain, so the name must lie outside it.
    LowerDisplayView(Engine::Handle<Engine::Text> nameText, Engine::Handle<Engine::Text> gainText)
        : _nameText(nameText), _gainText(gainText) {}
    void Initialize(const MyUserData& userData, PutDownCardsView& putDownCardsView);

    void SetGainTextVisible(bool visible);
    void SetGainText(std::int64_t amount, Item item);
    void OnItemGain(const ItemGainSignal& signal);

private:
    void RefreshVisibility();

    Engine::Handle<Engine::Text> _nameText;
    Engine::Handle<Engine::Text> _gainText;
    Engine::Handle<PutDownCardsView> _putDownCardsView;
    bool _gainTextVisible = false;
    Engine::OwnedTween _tween;
};

}  // namespace Skerrow::Game::Views::UI::Names
