/*
 * Checks the local server's rules for islands: building, repairing, attacks, raids, revenge,
 * rewards, refills of starts and the periodic gift. A test sets a player's state through control,
 * sends requests as that player and compares the answers, which are told apart by numeric codes.
 * Timed rules are reached with Advance, and leaving and reconnecting show what a player finds at
 * the next login.
 */
#include "localserver/ServerFixture.h"

namespace LocalServer::Tests {
namespace {

// Joins Ann before each test and lets a test put a player on a chosen island.
class Islands : public ServerFixture {
protected:
    // Island index 1 has the id 101. The decors have one entry for each spot: 0 is unbuilt, a
    // positive number is the variation that stands there, and a negative one is that variation
    // damaged, so a repair turns -3 into 3.
    void Arrange(const Person& person, int islandIndex, Decors decors, std::int64_t coins = 1'000'000) {
        control.Edit(person.Id, [&](Player& player) {
            player.MoveToIsland(islandIndex, decors);
            player.Coins = coins;
        });
    }

    Person ann = Join("Ann");
};

TEST_F(Islands, BuildingAndRepairingAreRefusedForTheRightReason) {
    Arrange(ann, 1, {2, -3, 0, 0}, 10);
    // Ann is on island 101 with four spots and 10 coins. Spot 1 is damaged but still counts as
    // built, island 100 is not her current one, and spot 4, spot -1 and variation -1 do not exist.
    const struct {
        std::string Request;
        int Code;
        Error Reason;
    } cases[] = {
        {Encode(Ask::CreateBuyDecorRequest, 101, 2, 1), 31, Error::NotEnoughCoin},
        {Encode(Ask::CreateBuyDecorRequest, 101, 1, 1), 31, Error::ItemAlreadyExist},
        {Encode(Ask::CreateBuyDecorRequest, 100, 2, 1), 31, Error::ItemNotFound},
        {Encode(Ask::CreateBuyDecorRequest, 101, 4, 1), 31, Error::ItemNotFound},
        {Encode(Ask::CreateBuyDecorRequest, 101, 2, -1), 31, Error::ItemNotFound},
        {Encode(Ask::CreateRepairDecorRequest, 101, 1), 32, Error::NotEnoughCoin},
        {Encode(Ask::CreateRepairDecorRequest, 101, 0), 32, Error::BuildingAlreadyLive},
        {Encode(Ask::CreateRepairDecorRequest, 101, 2), 32, Error::ItemNotFound},
        {Encode(Ask::CreateRepairDecorRequest, 101, -1), 32, Error::ItemNotFound},
    };
    for (const auto& [request, code, reason] : cases) {
        ann->Socket.Write(request);
        EXPECT_EQ(ann->ExpectFailure(code), reason);
    }
    // Ten refusals or one, neither the island nor the coins may have changed.
    EXPECT_THAT(control.Get(ann.Id).Islands.back(), ElementsAre(2, -3, 0, 0));
    EXPECT_EQ(control.Get(ann.Id).Coins, 10);
}

TEST_F(Islands, AnIslandIsLeftOnlyWhenWholeAndARepairCostsHalfAndGivesNoStar) {
    Arrange(ann, 0, {1, -3, 0});
    const std::vector<int> prices = Numbers(Reconnect(ann).island_info()->decor_prices());
    ann->Drain();
    ann->Send(Ask::CreateBuyDecorRequest, 100, 2, 2);
    // Every spot is built now, but one is damaged, so the purchase is answered alone and no next
    // island follows.
    EXPECT_THAT(ann->Drain(), ElementsAre(31));

    ann->Send(Ask::CreateRepairDecorRequest, 100, 1);
    const Wire::UserInfo& user = *ann->Expect<Wire::RepairDecorResponse>().user();
    // The new decor costs its full price, the repair half of the price of its spot.
    EXPECT_EQ(user.coin(), 1'000'000 - prices[2] - prices[1] / 2);
    // One star for each of the three spots; the repair added none.
    EXPECT_EQ(user.star(), 3);
    EXPECT_THAT(Numbers(user.island()->decors()), ElementsAre(1, 3, 2));

    const auto& next = ann->Expect<Wire::NextIslandResponse>();
    EXPECT_EQ(next.user_island()->island_id(), 101);
    EXPECT_EQ(next.island()->decor_prices()->size(), 4u);
    // VectorLength also reads a missing vector as zero.
    EXPECT_EQ(flatbuffers::VectorLength(next.theme_reward()), 0u);
}

TEST_F(Islands, PastTheLastIslandIsTheme8WithoutAReward) {
    // One empty spot is left on the island with the id 127, so the purchase below completes it.
    Arrange(ann, 27, {1, 1, 1, 1, 1, 0});
    ann->Send(Ask::CreateBuyDecorRequest, 127, 5, 1);
    // 126 stars for 28 finished islands, which is 18 for every four of them.
    EXPECT_EQ(ann->Expect<Wire::BuyDecorResponse>().user()->star(), 7 * 18);
    const auto& next = ann->Expect<Wire::NextIslandResponse>();
    EXPECT_EQ(next.user_island()->theme_id(), 8);
    EXPECT_EQ(flatbuffers::VectorLength(next.theme_reward()), 0u);

    Leave(ann);
    Advance(24h);
    const auto& login = Reconnect(ann);
    EXPECT_EQ(login.user()->island()->theme_id(), 8);
    EXPECT_EQ(login.completed_islands()->size(), 28u);
    // The island finished last stands first in the list.
    EXPECT_EQ(login.completed_islands()->Get(0)->island_id(), 127);
    // Nothing can be built past the last island, not even by its next id in line.
    ann->Send(Ask::CreateBuyDecorRequest, 128, 0, 1);
    EXPECT_EQ(ann->ExpectFailure(31), Error::ItemNotFound);
}

TEST_F(Islands, AnAttackIsBlockedOrDamagesAndTheVictimReadsOfItAndTakesRevenge) {
    Person bob = Join("Bob");
    // One decor stands whole, at spot 1, so both attacks below have to pick it.
    Arrange(bob, 1, {0, 3, -1, 0});
    control.Edit(bob.Id, [](Player& player) { player.Shields = 1; });
    control.Edit(ann.Id, [](Player& player) { player.Attacks = 2; });
    script.Target = bob.Id;
    ann->Send(Ask::CreateAttackRequest);
    // Refused without using up an attack: both of Ann's two are still there for the loop.
    EXPECT_EQ(ann->ExpectFailure(3), Error::NotEnoughDecor) << "he is online";

    Leave(bob);
    // The first attack uses up the one shield and leaves the decor as it was; the second damages
    // it.
    for (const bool isBlocked : {true, false}) {
        ann->Send(Ask::CreateAttackRequest);
        const auto& result = ann->Expect<Wire::AttackResult>();
        EXPECT_EQ(result.blocked(), isBlocked);
        EXPECT_EQ(result.destroy(), 1);
        EXPECT_THAT(Numbers(result.island()->decors()), ElementsAre(0, isBlocked ? 3 : -3, -1, 0));
        // Sets the attacks a second apart, so that their ages tell them from each other below.
        Advance(1s);
    }
    ann->Send(Ask::CreateAttackRequest);
    // Bob has no whole decor left either, so this answer shows that the number of attacks is
    // checked first.
    EXPECT_EQ(ann->ExpectFailure(3), Error::NotEnoughAttack);

    EXPECT_EQ(Reconnect(bob).active_revenge_count(), 2);
    // The same news is asked for twice: the first answer marks it as read, which the second one
    // shows.
    for (const bool isRead : {false, true}) {
        bob->Send(Ask::CreateNewsRequest);
        const auto& news = *bob->Expect<Wire::NewsResponse>().news();
        ASSERT_EQ(news.size(), 2u);
        // The older attack comes first, two seconds ago in milliseconds.
        EXPECT_EQ(news[0]->created_time_ago(), 2000);
        EXPECT_EQ(news[1]->read(), isRead);
    }

    bob->Send(Ask::CreateActiveRevengeRequest);
    const auto& grudges = *bob->Expect<Wire::ActiveRevengesResponse>().active_revenges();
    EXPECT_TRUE(grudges[0]->blocked());
    const auto refusal = [&](int index) {
        bob->Send(Ask::CreateRevengeRequest, grudges[index]->id());
        return bob->ExpectFailure(5);
    };
    EXPECT_EQ(refusal(0), Error::UserOnline);
    Leave(ann);
    // Ann is away now, but nothing stands on her island that could be damaged.
    EXPECT_EQ(refusal(0), Error::NotEnoughDecor);

    // Gives Ann one decor to lose and, below, Bob one revenge to spend.
    Arrange(ann, 0, {2, 0, 0});
    control.Edit(bob.Id, [](Player& player) { player.Revenges.Amount = 1; });
    bob->Drain();
    bob->Send(Ask::CreateRevengeRequest, grudges[0]->id());
    EXPECT_THAT(bob->Drain(), ElementsAre(5, 121));
    EXPECT_THAT(control.Get(ann.Id).Islands.back(), ElementsAre(-2, 0, 0));
    // The revenge has used up this grudge, while the other is still there and fails for want of a
    // revenge.
    EXPECT_EQ(refusal(0), Error::ItemNotFound);
    EXPECT_EQ(refusal(1), Error::NotEnoughRevenge);
    Advance(24h);
    // A day later the unused grudge has expired as well.
    EXPECT_EQ(refusal(1), Error::ItemNotFound);
}

TEST_F(Islands, NeighboursNeverRunOutAsTargetsAndAttackThoseWhoAreAway) {
    // Each of the hundred attacks has to find a target; Expect fails the test at the first
    // refusal.
    control.Edit(ann.Id, [](Player& player) { player.Attacks = 100; });
    for (int attack = 0; attack < 100; ++attack) {
        ann->Send(Ask::CreateAttackRequest);
        ann->Expect<Wire::AttackResult>();
    }

    // A single whole decor leaves no doubt about which one an attack hits.
    Arrange(ann, 0, {1, 0, 0});
    Advance(1h);
    EXPECT_EQ(Reconnect(ann).active_revenge_count(), 0) << "she was here all the time";
    Leave(ann);
    Advance(1h);
    const auto& login = Reconnect(ann);
    // One hour away brings one attack, and it damages the decor that stood.
    EXPECT_EQ(login.active_revenge_count(), 1);
    EXPECT_THAT(Numbers(login.user()->island()->decors()), ElementsAre(-1, 0, 0));
}

TEST_F(Islands, RewardsAreClaimedOldestFirstAndNoneIsLostThatTheClientCannotShow) {
    ann->Send(Ask::CreateRaidRequest);
    EXPECT_EQ(ann->ExpectFailure(4), Error::NotEnoughRaid);
    control.Edit(ann.Id, [](Player& player) {
        // From zero, the coins are exactly the sum of the rewards paid so far.
        player.Coins = 0;
        player.Raids = 3;
        player.Attacks = 2;
    });
    const auto raid = [&] {
        ann->Send(Ask::CreateRaidRequest);
        return ann->Expect<Wire::RaidResult>().reward()->amount();
    };
    const auto attack = [&] {
        ann->Send(Ask::CreateAttackRequest);
        return ann->Expect<Wire::AttackResult>().reward()->amount();
    };
    const auto claim = [&] {
        ann->Send(Ask::CreateClaimRewardRequest);
        return ann->Expect<Wire::ClaimRewardResponse>().user_info()->coin();
    };

    std::int64_t total = raid();
    const std::int64_t second = attack();
    // The raid came first, so it is paid first, and the attack's reward goes on waiting.
    EXPECT_EQ(claim(), total);
    total += second;
    total += attack();  // Of a kind that is waiting already.
    total += raid();    // Has no room in the login.

    const auto& login = Reconnect(ann);
    EXPECT_EQ(login.force_claim()->type(), Wire::ForceType::Attack);
    // The login announces one reward to claim and has already paid the others. With rewards of 10,
    // 20, 30 and 40 in the order earned, the first claim gives 10, the login shows 80, and
    // claiming the announced 20 makes 100.
    EXPECT_EQ(login.user()->coin(), total - second);
    EXPECT_EQ(claim(), total);
}

TEST_F(Islands, StartsRefillOnTimeAndByAdsUpToTen) {
    control.Edit(ann.Id, [](Player& player) { player.Starts.Amount = 2; });
    // Compares the codes that have come since the last Drain, then the count in the newest timer
    // message. When no code is expected, that message is an older one and its count must still
    // hold.
    const auto expectStarts = [&](std::vector<int> codes, int starts) {
        EXPECT_EQ(ann->Drain(), codes);
        EXPECT_EQ(ann->Latest<Wire::StartTimerResponse>().start(), starts);
    };
    expectStarts({120}, 2);
    const std::chrono::seconds period(ann->Latest<Wire::StartTimerResponse>().start_period());
    // One millisecond short of the period nothing may come; the next millisecond brings the third
    // start.
    Advance(period - 1ms);
    expectStarts({}, 2);
    Advance(1ms);
    expectStarts({120}, 3);
    // Two periods at once give two starts in one message, and the ten seconds over count towards
    // the next.
    Advance(2 * period + 10s);
    expectStarts({120}, 5);
    EXPECT_EQ(ann->Latest<Wire::StartTimerResponse>().next_start(), period.count() - 10);

    ann->Send(Ask::CreateRewardedAdRequest, Skerrow::Network::Socket::AdRewardType::energyOffer);
    expectStarts({40, 120}, 6);
    // A hundred periods stop at ten starts. The ad below is then answered as usual but adds
    // nothing.
    Advance(100 * period);
    expectStarts({120}, 10);
    ann->Send(Ask::CreateRewardedAdRequest, Skerrow::Network::Socket::AdRewardType::energyOffer);
    expectStarts({40, 120}, 10);
}

TEST_F(Islands, TheGiftIsWhatWasAnnouncedAndComesOncePerPeriod) {
    const auto& login = ann->Latest<Wire::AuthenticateResponse>();
    ann->Send(Ask::CreateClaimMerrinsGiftRequest);
    const auto& claimed = ann->Expect<Wire::ClaimMerrinsGiftResponse>();
    EXPECT_EQ(claimed.user()->coin(), login.user()->coin() + login.merrins_gift()->next_reward()->amount());

    // One short of the announced wait is too early; the further millisecond is enough.
    Advance(Duration(claimed.next()->claim_time() - 1));
    ann->Send(Ask::CreateClaimMerrinsGiftRequest);
    ann->ExpectFailure(126);
    Advance(1ms);
    ann->Send(Ask::CreateClaimMerrinsGiftRequest);
    ann->Expect<Wire::ClaimMerrinsGiftResponse>();
}

TEST_F(Islands, TheGiftPaysWhatWasAnnouncedThoughTheIslandHasChangedSince) {
    // A coin gift grows with the island: announced at login, or with the gift claimed before it.
    for (const bool announcedAtLogin : {true, false}) {
        // One spot is empty, so the purchase below finishes the island between the announcement
        // and the claim.
        Arrange(ann, 0, {1, 1, 0});
        control.Edit(ann.Id, [&](Player& player) {
            // With three gifts claimed, the next claim announces another coin gift, which the
            // assertion below makes sure of.
            player.GiftsClaimed = announcedAtLogin ? 0 : 3;
            // An empty time lets the gift be claimed at once.
            player.GiftReadyAt = {};
        });
        std::int64_t announced = Reconnect(ann).merrins_gift()->next_reward()->amount();
        if (!announcedAtLogin) {
            ann->Send(Ask::CreateClaimMerrinsGiftRequest);
            const auto& claimed = ann->Expect<Wire::ClaimMerrinsGiftResponse>();
            ASSERT_EQ(claimed.next()->next_reward()->type(), Wire::ItemType::Coin);
            announced = claimed.next()->next_reward()->amount();
            Advance(Duration(claimed.next()->claim_time()));
        }

        ann->Send(Ask::CreateBuyDecorRequest, 100, 2, 1);
        // Read after the purchase, so that the gift is the one change left to measure.
        const std::int64_t coins = ann->Expect<Wire::BuyDecorResponse>().user()->coin();
        ann->Expect<Wire::NextIslandResponse>();
        ann->Send(Ask::CreateClaimMerrinsGiftRequest);
        // The amount must be the one announced on the old island, although the player is on the
        // next one by now.
        EXPECT_EQ(ann->Expect<Wire::ClaimMerrinsGiftResponse>().user()->coin(), coins + announced) << announcedAtLogin;
    }

    // The next login announces the new island's gift, and pays it.
    control.Edit(ann.Id, [](Player& player) {
        player.GiftsClaimed = 0;
        player.GiftReadyAt = {};
    });
    const auto& login = Reconnect(ann);
    const std::int64_t coins = login.user()->coin();
    const std::int64_t announced = login.merrins_gift()->next_reward()->amount();
    ann->Send(Ask::CreateClaimMerrinsGiftRequest);
    EXPECT_EQ(ann->Expect<Wire::ClaimMerrinsGiftResponse>().user()->coin(), coins + announced);
}

}  // namespace
}  // namespace LocalServer::Tests
