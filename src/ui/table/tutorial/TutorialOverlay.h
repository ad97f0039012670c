#pragma once

#include "ui/table/Forward.h"
#include "ui/table/tutorial/TutorialDimmerView.h"
#include "ui/table/tutorial/TutorialExitPopupView.h"
#include "ui/table/tutorial/TutorialHandView.h"
#include "ui/table/tutorial/TutorialMessageTextView.h"
#include "ui/table/tutorial/TutorialQuenbyView.h"
#include "ui/table/tutorial/TutorialRankTextView.h"
#include "ui/table/tutorial/TutorialRoutineRunner.h"

namespace Skerrow::Game::Controllers::Tutorial {

/// The views of the scene "Tutorial". They last as long as a routine on `Runner` does, and no longer.
struct TutorialOverlay {
    /// Has the host speak, and ends when she has said it all.
    Engine::Routine Say(float viewportY, std::string text, QuenbyExpression expression) const {
        Host.Show(viewportY, text, expression);
        co_await Engine::WaitUntil([this] { return Host.AreAnimationsComplete(); });
    }

    TutorialDimmerView& Dimmer;
    TutorialQuenbyView& Host;
    TutorialHandView& Hand;
    TutorialMessageTextView& Message;
    TutorialRankTextView& RankText;
    TutorialRoutineRunner& Runner;
    TutorialExitPopupView& Question;
};

/// Where the host usually speaks, and where a tap is asked for, as shares of the screen's height.
inline constexpr float HostY = 0.8f;
inline constexpr float TapPromptY = 0.35f;

}  // namespace Skerrow::Game::Controllers::Tutorial
