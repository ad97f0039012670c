#pragma once

#include "ui/table/developer/TesterBase.h"

namespace Skerrow::Game::Views::Testers {

/// The bare panel, for changing the environment when the game gets no further than its splash.
class PreLoadTester : public TesterBase {
private:
    void OnStart() override;
    float Height() const override { return 200; }
    void DrawContent() override {}
};

}  // namespace Skerrow::Game::Views::Testers
