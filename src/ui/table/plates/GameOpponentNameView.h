/*
 * Writes the opponent's name on a text element when it is initialized.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/model/user/UserData.h"
#include "ui/table/Forward.h"

namespace Skerrow::Game::Views::UI::Names {

/// The opponent's name plate.
class GameOpponentNameView : public Engine::Component {
public:
    explicit GameOpponentNameView(Engine::Handle<Engine::Text> text) : _text(text) {}
    // The name is read once, so a later change of it shows only after another call.
    void Initialize(const OpponentData& opponentData) { _text->SetLiteral(opponentData.Name()); }

private:
    Engine::Handle<Engine::Text> _text;
};

}  // namespace Skerrow::Game::Views::UI::Names
