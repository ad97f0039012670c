/*
 * Checks what the tutorial reports, once by walking a newcomer through it to the end and once by
 * handing single steps to a controller for a returning player. The newcomer test reads three
 * outputs of the same probe: tracked records, app events and attribution events. The other expects
 * tracked records alone.
 */
#include "analytics/game/AnalyticsProbe.h"
#include "analytics/game/tutorial/KTrackTutorialAnalyticsController.h"
#include "game/model/app/TutorialData.h"
#include "support/game/TutorialWalker.h"

namespace Skerrow::Game {
namespace {

struct TutorialAnalyticsTest : testing::Test, Testing::GameFixture {
    AnalyticsProbe Probe{*this};
};

TEST_F(TutorialAnalyticsTest, ANewcomersObjectivesAreReportedButNotTheirMoves) {
    StartAsNewcomer();
    Testing::TutorialWalker(*this).WalkToEnd();

    const TrackedRecords records = Probe.Take();
    // Comparing whole lists fixes the order and also catches an extra or repeated objective.
    EXPECT_EQ(records.Only("tutorial").ToLines(), (Lines{
                                                      "tutorial: howto/yes",
                                                      "tutorial: start/first_user/card_game",
                                                      "tutorial: objective/deck",
                                                      "tutorial: objective/select_discard",
                                                      "tutorial: objective/call_skerrow",
                                                      "tutorial: objective/skerrow",
                                                      "tutorial: objective/pass",
                                                      "tutorial: objective/card_game_end",
                                                      "tutorial: objective/building",
                                                      "tutorial: objective/attack",
                                                      "tutorial: objective/play_button",
                                                      "tutorial: end/first_user/card_game",
                                                  }));
    // The walk includes a card game, yet its moves must leave no in_game record and no star
    // credit.
    EXPECT_THAT(records.Only("in_game").ToLines(), IsEmpty());
    EXPECT_THAT(records.Only("credit 1 star:").ToLines(), IsEmpty());
    // A superset check ignores order and further events, so new app events do not break this test.
    EXPECT_THAT(Probe.TakeAppEvents(), testing::IsSupersetOf({"tutorial_start_first_user", "tutorial_objective_deck",
                                                              "tutorial_end_first_user"}));
    EXPECT_THAT(Probe.TakeAttributionEvents(), testing::Contains("h5tn8d FTUEComplete"));
}

TEST_F(TutorialAnalyticsTest, AReturningPlayerOnlyStartsAndEnds) {
    using enum TutorialStep;
    Options.BareScenes = true;
    StartAsReturningPlayer();
    const auto analytics = Project().Create<Controllers::Analytics::Tutorial::KTrackTutorialAnalyticsController>();
    // The first pair names its type and the others take it from there. None to Deck gives
    // start/current_user, Deck to Pass gives nothing, Pass to End gives end/exit, CardGameEnd to
    // End gives end/current_user, and None to End gives start/exit. The same target step thus
    // reports differently depending on the step before it.
    for (const auto& [from, to] : {std::pair{None, Deck}, {Deck, Pass}, {Pass, End}, {CardGameEnd, End}, {None, End}})
        analytics->OnTutorialStep({.NewStep = to, .PrevStep = from});
    // Skipping gives howto/no, the counterpart of the newcomer's howto/yes.
    analytics->OnTutorialPopupResponse({.Skip = true});

    EXPECT_THAT(Probe.Take("tutorial"),
                ElementsAre("tutorial: start/current_user", "tutorial: end/exit", "tutorial: end/current_user",
                            "tutorial: start/exit", "tutorial: howto/no"));
    EXPECT_THAT(Probe.TakeAppEvents(), IsEmpty());
}

}  // namespace

}  // namespace Skerrow::Game
