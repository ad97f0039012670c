/*
 * Brings a returning player to the main screen with ads switched off, and offers helpers to tap
 * and to look up the server's own players.
 */
#include "support/game/MenuFixture.h"

#include <stdexcept>

#include "platform/ads/DesktopAdsSdk.h"

namespace Testing {

void MenuFixture::StartMenu(Arrangement arrange) {
    LaunchAsReturningPlayer(std::move(arrange));
    Resolve<Platform::DesktopAdsSdk>().HasAds = false;
    WaitForScene(Skerrow::Game::SceneType::MainMenu);
}

void MenuFixture::TapAndSettle(std::string_view path) {
    Tap(path);
    Settle();
}

LocalServer::PlayerId MenuFixture::HousePlayer(std::string_view name) {
    // Hosts are searched first, so a host wins over a neighbour of the same name.
    for (const LocalServer::Role role : {LocalServer::Role::Host, LocalServer::Role::Neighbour}) {
        for (const LocalServer::PlayerId id : Server().Players(role)) {
            if (Server().Get(id).Name == name) return id;
        }
    }
    throw std::invalid_argument("No house player is called " + std::string(name));
}

}  // namespace Testing
