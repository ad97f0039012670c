/*
 * Turns tutorial signals into counts under the "tutorial" counter and copies some of them to the
 * app-analytics SDK. One step signal can give two events: the objective just left, and the start
 * or end of the tutorial. Both go through SendEvent, whose last argument decides whether the SDK
 * hears of it too.
 */
#include "analytics/game/tutorial/KTrackTutorialAnalyticsController.h"

#include "analytics/game/AnalyticUtils.h"
#include "game/model/app/TutorialData.h"

namespace Skerrow::Game::Controllers::Analytics::Tutorial {
namespace {

// A step that is not listed has no objective and is passed over, so a new step goes uncounted
// until it gets a name here.
std::optional<std::string> ObjectiveOf(TutorialStep step) {
    switch (step) {
        case TutorialStep::Deck: return "deck";
        case TutorialStep::SelectDiscard: return "select_discard";
        case TutorialStep::CallSkerrow: return "call_skerrow";
        case TutorialStep::Skerrow: return "skerrow";
        case TutorialStep::Pass: return "pass";
        case TutorialStep::CardGameEnd: return "card_game_end";
        case TutorialStep::Nickname: return "nickname";
        case TutorialStep::Building: return "building";
        case TutorialStep::Attack: return "attack";
        case TutorialStep::PlayButton: return "play_button";
        default: return std::nullopt;
    }
}

/// Where a new player's tutorial stands; none for anyone else.
std::optional<std::string> FirstTimeStageOf(TutorialState state) {
    switch (state) {
        case TutorialState::FirstTime: return "card_game";
        case TutorialState::FirstTimeMainMenuOnly: return "main_menu";
        default: return std::nullopt;
    }
}

}  // namespace

void KTrackTutorialAnalyticsController::OnTutorialStep(const TutorialStepSignal& signal) {
    const std::optional<std::string> stage = FirstTimeStageOf(_tutorialData.State());
    const bool isFirstUser = stage.has_value();

    const std::optional<std::string> objective = ObjectiveOf(signal.PrevStep);
    // The objective is the step being left, not the one entered. A new player who leaves Deck
    // gives "objective", "deck", and the SDK gets "tutorial_objective_deck".
    if (isFirstUser && objective) SendEvent("objective", *objective, std::nullopt, true);
    if (!signal.IsTutorialStart() && !signal.IsTutorialEnd()) return;

    // An end counts as complete only when it comes from CardGameEnd. This matters for returning
    // players alone, since a new one is reported as "first_user" either way.
    const bool leftEarly = signal.IsTutorialEnd() && signal.PrevStep != TutorialStep::CardGameEnd;
    const char* returningUser = leftEarly ? "exit" : "current_user";
    SendEvent(signal.IsTutorialStart() ? "start" : "end", isFirstUser ? "first_user" : returningUser, stage,
              isFirstUser);
}

void KTrackTutorialAnalyticsController::OnTutorialPopupResponse(const TutorialPopupResultSignal& signal) {
    SendEvent("howto", signal.Skip ? "no" : "yes", std::nullopt, false);
}

void KTrackTutorialAnalyticsController::SendEvent(const std::string& kingdom, const std::string& phylum,
                                                  const std::optional<std::string>& stage, bool isFirstUser) {
    _trackData.LogCount(
        {.Counter = "tutorial", .Taxonomy = {kingdom, phylum, stage}, .Attribute = AnalyticUtils::AppVersion()});
    // The stage is not part of the SDK name, so a new player's start is
    // "tutorial_start_first_user" in both stages.
    if (isFirstUser) _appAnalytics.LogEvent("tutorial_" + kingdom + "_" + phylum);
}

}  // namespace Skerrow::Game::Controllers::Analytics::Tutorial
