#pragma once

#include <string>

#include "game/model/islands/Island.h"
#include "ui/table/developer/TesterBase.h"

namespace Skerrow::Game::Views::Testers {

/// Plays the main screen's attacks, rewards, invitations and ads without the server.
class MainScreenTester : public TesterBase {
private:
    float Height() const override { return 375; }
    void DrawContent() override;
    void DrawAttackRows();
    void DrawCollectRows();
    void DrawWeatherRow();
    void DrawInvitationRow();
    void DrawGiftRow();
    void DrawAdRows();

    /// Text that is no number counts as 0.
    static void NumberField(const char* id, int& value);

    /// Does nothing when the typed numbers name no island, or no slot of it.
    void Attack(AttackType type, int coinsEarned, int decorIndex);
    void IncrementStart();

    int _themeId = 1;
    int _islandNo = 1;
    int _decorIndex = 0;
};

}  // namespace Skerrow::Game::Views::Testers
