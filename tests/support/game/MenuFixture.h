#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Text.h"
#include "localserver/TestControl.h"
#include "support/game/GameFixture.h"

namespace Testing {

/// The game on its main screen, for a player who taps through its popups.
class MenuFixture : public GameFixture {
public:
    /// Without ads, which would otherwise offer themselves and cover the screen.
    void StartMenu(Arrangement arrange = {});

    /// Taps, and waits for whatever that opens or closes to come to rest.
    void TapAndSettle(std::string_view path);
    void Settle() { StepSeconds(1.1); }

    /// What the first label at or under that object shows.
    std::string TextOf(std::string_view path) const { return Get(path).GetInChildren<Engine::Text>().PlainText(); }
    bool Shows(std::string_view text) const { return FindText(text) != nullptr; }

    /// A player of the server's own, by name.
    LocalServer::PlayerId HousePlayer(std::string_view name);
};

}  // namespace Testing
