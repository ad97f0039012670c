#include <map>

#include <gtest/gtest.h>

#include "base/Format.h"
#include "engine/ui/ScrollView.h"
#include "game/model/signals/FriendSignals.h"
#include "game/model/social/LeaderboardData.h"
#include "support/game/MenuFixture.h"
#include "ui/meta/friends/LeaderboardEntryView.h"
#include "ui/meta/news/NewsEntryView.h"
#include "ui/meta/revenge/RevengeEntryView.h"

namespace Skerrow::Game::Views {
namespace {

using namespace std::chrono_literals;
using LocalServer::NewsKind;

struct LongListTest : testing::Test, Testing::MenuFixture {
    /// The label of each row that can be seen in the list, by the row's place from the top of the content. Fails
    /// unless the rows leave no gap in the view.
    template <class Row>
    std::map<int, std::string> RowsInView(std::string_view list, std::string_view label) {
        const auto& scroll = Get(list).GetComponent<Engine::ScrollView>();
        const Engine::RectTransform& content = scroll.Content();
        const float contentTop = content.LocalRect().Max().Y;
        const float viewTop = content.AnchoredPosition().Y;
        const float viewBottom = viewTop + scroll.RectTransform().Height();

        std::map<int, std::string> texts;
        std::vector<std::pair<float, float>> spans;
        for (const Row* row : content.Object().FindAllInChildren<Row>(Engine::Search::ActiveOnly)) {
            const auto& rect = Engine::RectTransform::Of(row->Object());
            const float top = contentTop - (rect.Transform().LocalPosition().Y + rect.LocalRect().Max().Y);
            const float bottom = top + rect.Height();
            if (bottom <= viewTop || top >= viewBottom) continue;
            spans.emplace_back(top, bottom);
            texts[static_cast<int>(std::lround(top))] =
                row->Object().FindObject(label)->template GetComponent<Engine::Text>().PlainText();
        }
        std::ranges::sort(spans);
        EXPECT_FALSE(spans.empty());
        for (std::size_t next = 1; next < spans.size(); ++next) {
            EXPECT_NEAR(spans[next - 1].second, spans[next].first, 0.5f) << "A row is missing at " << spans[next].first;
        }
        return texts;
    }

    /// Checks the rows in view at a few places down the list, and at its end, against what the list should hold.
    template <class Row>
    void ScrollThrough(std::string_view list, std::string_view label, int count,
                       const std::function<std::string(int)>& textOf) {
        auto& content = Get(list).GetComponent<Engine::ScrollView>().Content();
        ASSERT_EQ(content.AnchoredPosition().Y, 0);
        const float firstTop = static_cast<float>(RowsInView<Row>(list, label).begin()->first);
        for (const double share : {0.0, 0.37, 0.5, 0.8, 1.0}) {
            content.SetAnchoredPosition({0, static_cast<float>(share) * content.Height()});
            StepSeconds(0.2);  // It springs back from past the end.
            const auto rows = RowsInView<Row>(list, label);
            ASSERT_FALSE(rows.empty()) << share;
            const float pitch = Engine::RectTransform::Of(Get(list).GetInChildren<Row>().Object()).Height();
            for (const auto& [top, text] : rows) {
                const int index = static_cast<int>(std::lround((static_cast<float>(top) - firstTop) / pitch));
                ASSERT_TRUE(index >= 0 && index < count) << top;
                EXPECT_EQ(text, textOf(index)) << "at " << share << " of the list";
            }
            if (share == 1.0) {
                EXPECT_EQ(std::prev(rows.end())->second, textOf(count - 1));
            }
        }
        EXPECT_LT(Get(list).FindAllInChildren<Row>(Engine::Search::ActiveOnly).size(), 20u);
    }
};

TEST_F(LongListTest, TheNewsShowsTheRightRowsWhereverItIsScrolled) {
    constexpr int Count = 3000;
    StartMenu([](LocalServer::Player& player) {
        for (int number = 0; number < Count; ++number) {
            player.News.push_back({NewsKind::Raid, Base::Format("Raid {0}", number), LocalServer::Now()});
        }
    });
    Settle();
    ScrollThrough<NewsEntryView>("News/List", "Text", Count,
                                 [](int index) { return Base::Format("RAID {0}", Count - 1 - index); });
    TapAndSettle("News/Close");

    // A shorter list afterwards starts again from the top, and an empty one shows only the placeholder.
    Server().Edit(PlayerId(), [](LocalServer::Player& player) { player.News.resize(2); });
    TapAndSettle("NewsButton");
    EXPECT_EQ(Get("News/List").FindAllInChildren<NewsEntryView>(Engine::Search::ActiveOnly).size(), 2u);
    TapAndSettle("News/Close");
    Server().Edit(PlayerId(), [](LocalServer::Player& player) { player.News.clear(); });
    TapAndSettle("NewsButton");
    EXPECT_TRUE(Find("News/Empty") && !Find("NewsEntry"));
    EXPECT_FLOAT_EQ(Get("News/List").GetComponent<Engine::ScrollView>().Content().Height(), 12);
}

TEST_F(LongListTest, TheRevengeListShowsTheRightRowsWhereverItIsScrolled) {
    constexpr int Count = 3000;
    StartMenu();
    // Those who attacked have never played here, and come after the player in the server's list.
    const std::vector<LocalServer::PlayerId> attackers = Server().AddPeople(Count, "Raider");
    Server().Edit(PlayerId(), [&](LocalServer::Player& player) {
        for (int number = 0; number < Count; ++number) {
            player.Grudges.push_back(
                {number + 1, attackers[number], number % 2 == 1, LocalServer::Now() + (number + 1) * 1h + 30min + 30s});
        }
    });
    TapAndSettle("RevengeButton");
    ScrollThrough<RevengeEntryView>("Revenge/List", "Time", Count,
                                    [](int index) { return Base::Format("EXPIRES IN {0}H 30MIN", index + 1); });
    // Back at the top, the rows built again show their own attackers.
    Get("Revenge/List").GetComponent<Engine::ScrollView>().Content().SetAnchoredPosition({0, 0});
    StepSeconds(0.2);
    ScrollThrough<RevengeEntryView>("Revenge/List", "Text", Count, [](int index) {
        return Base::Format("Raider{0} {1}", index,
                            index % 2 == 1 ? "TRIED TO ATTACK YOUR ISLAND" : "ATTACKED YOUR ISLAND");
    });
}

TEST_F(LongListTest, TheLeaderboardShowsTheRightRowsWhereverItIsScrolled) {
    StartMenu();
    Server().AddPeople(2000, "Friend");
    TapAndSettle("LeaderboardButton");
    Tap("Leaderboard/Tab2");
    Settle();

    // Everyone is listed by stars; those added last have none and keep the order in which they were added.
    std::vector<std::string> names;
    const auto& ranking = Resolve<LeaderboardData>().GetList(LeaderboardType::Global)->Entries;
    for (const auto& entry : ranking) names.push_back(entry->UserData.Name());
    ASSERT_GT(names.size(), 2000u);

    // A friend far down the list starts a game while that row is not built.
    constexpr int Far = 1500;
    const auto online = Resolve<LeaderboardData>().GetList(LeaderboardType::OnlineFriends)->Entries.size();
    Fire(FriendStatusChangeSignal{.Status = static_cast<int>(LeaderboardEntry::FriendStatus::InGame),
                                  .OnlineCount = static_cast<int>(online),
                                  .Uid = ranking[Far]->UserData.UserId});
    ScrollThrough<LeaderboardEntryView>("Leaderboard/List", "Name", static_cast<int>(names.size()),
                                        [&](int index) { return names[index]; });

    auto& content = Get("Leaderboard/List").GetComponent<Engine::ScrollView>().Content();
    const float pitch =
        Engine::RectTransform::Of(Get("Leaderboard/List").GetInChildren<LeaderboardEntryView>().Object()).Height();
    content.SetAnchoredPosition({0, Far * pitch});
    StepSeconds(0.2);
    int playing = 0;
    for (const LeaderboardEntryView* row :
         content.Object().FindAllInChildren<LeaderboardEntryView>(Engine::Search::ActiveOnly)) {
        const bool isPlaying = row->Object().FindObject("Playing")->IsActive();
        EXPECT_EQ(isPlaying, row->UserId() == ranking[Far]->UserData.UserId) << row->UserId();
        playing += isPlaying;
    }
    EXPECT_EQ(playing, 1);
}

}  // namespace

}  // namespace Skerrow::Game::Views
