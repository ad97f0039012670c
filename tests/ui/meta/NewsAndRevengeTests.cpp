/*
 * Checks the news and revenge popups as the player reads them, row by row from the top. Each test
 * edits the player on the local server, lets the menu show the result and compares whole columns
 * of label texts. The news test goes on through a lost connection to see what counts as read; the
 * revenge test goes on to taps that may or may not send a request.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/model/signals/RaidSignals.h"
#include "support/game/MenuFixture.h"
#include "ui/meta/news/NewsEntryView.h"
#include "ui/meta/revenge/RevengeEntryView.h"

namespace Skerrow::Game::Views {
namespace {

using namespace std::chrono_literals;
using LocalServer::NewsKind;
using testing::ElementsAre;

struct NewsAndRevengeTest : testing::Test, Testing::MenuFixture {
    /// What the label of that name says in each row, from the top.
    template <class Row>
    std::vector<std::string> Column(std::string_view label) {
        std::vector<std::string> texts;
        for (const Row* row : Get("Popups").FindAllInChildren<Row>(Engine::Search::ActiveOnly)) {
            // A row without an active label of that name yields an empty text instead of being
            // skipped, so position n in each column belongs to the same row.
            const Engine::GameObject* object = row->Object().FindObject(label, Engine::Search::ActiveOnly);
            texts.push_back(object ? object->GetComponent<Engine::Text>().PlainText() : "");
        }
        return texts;
    }
};

TEST_F(NewsAndRevengeTest, UnreadNewsOpensByItselfWithTheNewestFirstAndOnlyItsMarksAsMarkup) {
    StartMenu([](LocalServer::Player& player) {
        const LocalServer::Instant now = LocalServer::Now();
        // The older item comes first here, and the popup has to turn them round. Kind 9 is no
        // known kind. In its text {0} to {3} are marks and vanish, while {9}, the lone brace and
        // the sprite tag stay as plain text.
        player.News = {{NewsKind::InviteReward, "{0}Ada{1} joined", now - 51h},
                       {static_cast<NewsKind>(9), "{0}<sprite name=\"x\">{9}{{1} stole {2}5{3}", now - 5h}};
    });
    Settle();
    EXPECT_THAT(Column<NewsEntryView>("Text"), ElementsAre("<SPRITE NAME=\"X\">{9}{ STOLE 5", "ADA JOINED"));
    // 51 h is split into 2 days and 3 hours.
    EXPECT_THAT(Column<NewsEntryView>("Time"), ElementsAre("5H AGO", "2D 3H AGO"));
    EXPECT_THAT(Column<NewsEntryView>("Extra"), ElementsAre("", "+5"));
    // The top row is the one of unknown kind, which has no picture to show.
    EXPECT_FALSE(Get("NewsEntry/Type").GetComponent<Engine::Image>().IsEnabled());
    TapAndSettle("News/Close");

    // The new login must not open the popup again, but the button still lists both items.
    Server().Drop(PlayerId());
    Settle();
    WaitForScene(SceneType::MainMenu);
    Settle();
    EXPECT_FALSE(Find("News")) << "All of it has been read";
    TapAndSettle("NewsButton");
    EXPECT_EQ(Column<NewsEntryView>("Text").size(), 2u);
}

TEST_F(NewsAndRevengeTest, ARevengeCanBeTakenUntilItExpires) {
    StartMenu();
    const auto& requests = Record<RevengeRequestSignal>();
    Server().Edit(PlayerId(), [&](LocalServer::Player& player) {
        const LocalServer::Instant now = LocalServer::Now();
        // The first runs out while the popup is open. The second has 30 s to spare, so it still
        // reads 26 hours after the wait; hours are not turned into days here.
        player.Grudges = {{1, HousePlayer("Wren"), true, now + 2s}, {2, HousePlayer("Cosmo"), false, now + 26h + 30s}};
    });

    TapAndSettle("RevengeButton");
    EXPECT_THAT(Column<RevengeEntryView>("Text"),
                ElementsAre("Wren TRIED TO ATTACK YOUR ISLAND", "Cosmo ATTACKED YOUR ISLAND"));
    EXPECT_EQ(TextOf("Revenge/Timer"), "FULL");
    Settle();
    EXPECT_THAT(Column<RevengeEntryView>("Time"), ElementsAre("EXPIRED", "EXPIRES IN 26H 0MIN"));

    const auto rows = Get("Revenge").FindAllInChildren<RevengeEntryView>(Engine::Search::ActiveOnly);
    Tap(*rows[0]->Object().FindObject("TakeRevenge"));
    // The expired row keeps its button, but a tap on it sends nothing.
    EXPECT_TRUE(requests.empty());
    Tap(*rows[1]->Object().FindObject("TakeRevenge"));
    Settle();
    EXPECT_FALSE(Find("Revenge"));
    EXPECT_EQ(Player().Revenges.Amount, 4);
}

}  // namespace

}  // namespace Skerrow::Game::Views
