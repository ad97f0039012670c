/*
 * Plays matches between two people, a bot and hosts against a server in the test's own process,
 * and checks what each side gets to see. Requests go out through a person's client, the manual
 * clock is moved by hand, and the answers are compared as lists of message codes or field by
 * field. Hands and the pile, which the wire partly hides, are read through the test control. Drain
 * and Expect use up messages, so each check depends on what was read before it.
 */
#include "localserver/ServerFixture.h"

namespace LocalServer::Tests {
namespace {

using Answer = Skerrow::Network::Socket::ChallengeAnswerType;

/// Owner, pile, rank, last throw, stock, and the two hands.
std::vector<std::int64_t> Summary(const Wire::TurnInfo* turn) {
    const auto& hands = *turn->player_gameplay_infos();
    // The hands come in seat order, whoever receives the message. After ann in seat 0 throws two
    // of her ten cards, bob's copy reads 8 and then 10.
    return {turn->turn_owner(),      turn->discard_pile_size(),  turn->declared_rank(),     turn->thrown_card_len(),
            turn->stock_pile_size(), hands[0]->count_of_cards(), hands[1]->count_of_cards()};
}

class Matches : public ServerFixture {
protected:
    Matches() {
        // In a card number the hundreds are the suit and the rest is the rank, so 203 is a 3. The
        // stock names only the cards to be drawn first; the rest of the 32-card deck is filled in,
        // which makes 32 - 20 = 12. Ann sits in seat 0 and begins, unless a test changes
        // FirstSeat.
        script.NextDeal = {.Hands = {Cards{101, 201, 301, 401, 102, 202, 302, 402, 103, 203},
                                     Cards{105, 205, 305, 405, 106, 206, 306, 406, 107, 207}},
                           .Stock = {108, 208},
                           .FirstSeat = 0};
    }

    void DrainBoth() {
        ann->Drain();
        bob->Drain();
    }

    void SeatBoth() {
        ann->Send(Ask::CreateJoinMatchMakingRequest);
        bob->Send(Ask::CreateJoinMatchMakingRequest);
        DrainBoth();
    }

    int TurnId() { return control.TableOf(ann.Id)->TurnId(); }
    void Throw(Person& person, Cards cards, int rank) {
        person->Send(Ask::CreateThrowCardRequestDirect, &cards, rank, TurnId());
    }

    // Bob signs up first, so Join has read his pushes before ann exists. Whatever her login sends
    // him is still unread when a test starts.
    Person bob = Join("Bob");
    Person ann = Join("Ann");
};

TEST_F(Matches, TwoPeopleAreMatchedAndSeeTheSameMoves) {
    bob->Drain();
    ann->Send(Ask::CreateJoinMatchMakingRequest);
    bob->Send(Ask::CreateJoinMatchMakingRequest);
    EXPECT_THAT(ann->Drain(), ElementsAre(1, 20, 21, 120, 113));
    EXPECT_THAT(bob->Drain(), ElementsAre(1, 20, 21, 120, 113));
    const auto& created = bob->Latest<Wire::GameCreatedResponse>();
    EXPECT_EQ(created.opp_name()->str(), "Ann");
    EXPECT_EQ(created.user()->start(), 9);
    EXPECT_EQ(Numbers(created.user_cards()), control.TableOf(bob.Id)->Hand(1));
    EXPECT_GT(created.skerrow_meter()->reward()->amount(), 0);
    EXPECT_EQ(created.turn_info()->turn_id(), 1);
    EXPECT_THAT(Summary(created.turn_info()), ElementsAre(ann.Id, 0, 0, 0, 12, 10, 10));

    Throw(ann, {201, 101}, 1);
    const auto& thrown = bob->Expect<Wire::ThrowCardResponse>();
    EXPECT_FALSE(thrown.cards()) << "the opponent must not see the cards";
    EXPECT_THAT(Summary(thrown.new_turn_info()), ElementsAre(bob.Id, 2, 1, 2, 12, 8, 10));

    // Card 105 is a 5 declared as a 1, so ann's call on turn 3 succeeds. Bob takes the pile of
    // three and goes from 9 cards to 12, while ann keeps her 8 and gets the turn.
    Throw(bob, {105}, 1);
    ann->Send(Ask::CreateClaimSkerrowRequest, 3);
    EXPECT_THAT(ann->Drain(), ElementsAre(10, 10, 12));
    EXPECT_THAT(bob->Drain(), ElementsAre(10, 12));
    const auto& called = bob->Latest<Wire::ClaimSkerrowResponse>();
    EXPECT_THAT(Numbers(called.disclosed_cards()), ElementsAre(105));
    EXPECT_THAT(Numbers(called.cards_given_to_claim_loser()), ElementsAre(201, 101, 105));
    // The caller sees the throw that it called and nothing more of the pile, not even its own cards.
    const auto& won = ann->Latest<Wire::ClaimSkerrowResponse>();
    EXPECT_THAT(Numbers(won.disclosed_cards()), ElementsAre(105));
    EXPECT_THAT(Numbers(won.cards_given_to_claim_loser()), ElementsAre(0, 0, 105));
    EXPECT_THAT(Summary(called.new_turn_info()), ElementsAre(ann.Id, 0, 0, 0, 12, 8, 12));

    // Ann's pass draws 108, the first card of the scripted stock, and starts bob's turn 5. The
    // next two requests fail on the turn number and on the seat and get no reply, so each client
    // sees a single 11.
    ann->Send(Ask::CreatePassRequest, 4);
    bob->Send(Ask::CreatePassRequest, 4);  // Stale.
    ann->Send(Ask::CreatePassRequest, 5);  // Not her turn.
    bob->Send(Ask::CreateSendEmojiRequest, 3);
    EXPECT_THAT(ann->Drain(), ElementsAre(11, 111));
    EXPECT_THAT(bob->Drain(), ElementsAre(11, 111));
    EXPECT_EQ(ann->Latest<Wire::PassResponse>().given_card(), 108);
    EXPECT_EQ(bob->Latest<Wire::PassResponse>().given_card(), 0) << "the opponent must not see the drawn card";
    EXPECT_EQ(ann->Latest<Wire::SendEmojiResponse>().sender_uid(), bob.Id);
}

TEST_F(Matches, ATurnLasts15SecondsWithSilentTimeForTheDealAndTheReveal) {
    SeatBoth();
    const auto expectAutoPassAfter = [&](Duration wait) {
        Advance(wait - 1ms);
        EXPECT_THAT(ann->Drain(), IsEmpty());
        Advance(1ms);
        const auto& pass = ann->Expect<Wire::PassResponse>();
        EXPECT_TRUE(pass.auto_pass());
        EXPECT_EQ(pass.new_turn_info()->time(), 15'000);
        EXPECT_EQ(pass.new_turn_info()->max_time(), 15'000);
    };
    // The first turn really lasts 15 + 5 s because of the deal, the next one just 15 s.
    expectAutoPassAfter(20s);
    expectAutoPassAfter(15s);

    // Card 101 is a true 1, so bob's call fails and ann is on turn again. The message still says
    // 15 s although her turn runs for 15 + 3 s, as the reveal's time is left out of it.
    Throw(ann, {101}, 1);
    bob->Send(Ask::CreateClaimSkerrowRequest, TurnId());
    ann->Drain();
    EXPECT_EQ(ann->Latest<Wire::ClaimSkerrowResponse>().new_turn_info()->time(), 15'000);
    expectAutoPassAfter(18s);
}

TEST_F(Matches, AMoveThatComesOnceTheTimeIsUpIsTheServersPass) {
    SeatBoth();
    // The deal's time and the turn's run out with no poll in between, as between two ticks.
    clock.Advance(Base::TimeSpan::FromSeconds(20));
    // TurnId still gives 1, as no poll has run since the clock moved. The overdue turn must be
    // settled before the throw is looked at, so ann draws and holds 10 + 1 cards.
    Throw(ann, {101}, 1);
    EXPECT_TRUE(ann->Expect<Wire::PassResponse>().auto_pass());
    EXPECT_EQ(control.TableOf(ann.Id)->Hand(0).size(), 11u) << "the throw is not made";
    EXPECT_THAT(bob->Drain(), testing::AllOf(testing::Contains(11), testing::Not(testing::Contains(10))));
    EXPECT_EQ(TurnId(), 2);
}

TEST_F(Matches, UncalledBluffsFillTheMeterWhosePrizesOnlyTheWinnerKeeps) {
    SeatBoth();
    // A bluff counts for the meter once the opponent moves on without calling it: ann's at bob's
    // throw, and bob's at ann's next one.
    for (const auto& [mine, his] : {std::pair{102, 105}, {202, 205}, {302, 305}, {402, 405}}) {
        Throw(ann, {mine}, 1);
        Throw(bob, {his}, 1);
    }
    Throw(ann, {103, 203}, 1);
    Throw(bob, {106}, 1);
    // All five of ann's bluffs have been let through by now, but bob's fifth, 106 as a 1, still
    // waits for her next move. It gives him the 13 in his last list below.
    EXPECT_EQ(std::ranges::count(ann->Drain(), 13), 5);
    EXPECT_EQ(std::ranges::count(bob->Drain(), 13), 4);

    // Ann has kept her four 1s for this, because a throw that empties the hand must be true. It
    // ends the game at once, with no turn left for a call.
    Throw(ann, {101, 201, 301, 401}, 1);
    EXPECT_THAT(ann->Drain(), ElementsAre(10, 22, 113));
    EXPECT_THAT(bob->Drain(), ElementsAre(10, 13, 22, 113));

    const Wire::ForceClaim& won = *ann->Latest<Wire::GameEndResponse>().reward();
    const Wire::ForceClaim& lost = *bob->Latest<Wire::GameEndResponse>().reward();
    EXPECT_EQ(won.type(), Wire::ForceType::WinnerBonus);
    EXPECT_GE(won.reward()->size(), 2u);
    EXPECT_EQ(lost.type(), Wire::ForceType::GameResult);
    EXPECT_GE(lost.reward()->size(), 1u);

    const std::int64_t before = control.Get(ann.Id).Coins;
    std::int64_t coins = before;
    for (const auto* prize : *won.reward()) coins += prize->type() == Wire::ItemType::Coin ? prize->amount() : 0;
    // Ann claims twice to show that a reward is paid only once. Bob can be compared with ann's
    // amount from before her claim because both still hold the same starting sum.
    for (const auto& [person, expected] : {std::pair{&ann, coins}, {&ann, coins}, {&bob, before}}) {
        (*person)->Send(Ask::CreateClaimRewardRequest);
        EXPECT_EQ((*person)->Expect<Wire::ClaimRewardResponse>().user_info()->coin(), expected);
    }
}

TEST_F(Matches, AnEmptyStockWithEqualHandsIsADrawWithoutReward) {
    SeatBoth();
    // Odd turns are ann's and even ones bob's, so each draws six of the 12 cards and ends with 16.
    for (int turn = 1; turn <= 12; ++turn) (turn % 2 ? ann : bob)->Send(Ask::CreatePassRequest, turn);
    ann->Drain();
    EXPECT_FALSE(ann->Latest<Wire::GameEndResponse>().reward());
    EXPECT_THAT(control.Get(ann.Id).Rewards, IsEmpty());
}

TEST_F(Matches, ADroppedPlayerResumesOrFindsTheRewardWaiting) {
    SeatBoth();
    Throw(ann, {101, 201}, 1);
    Leave(ann);
    // The turn runs on while she is away, so 15 - 4 = 11 s are left of it.
    Advance(4s);
    const Wire::PlayerGameState& state = *Reconnect(ann).player_game_state();
    EXPECT_THAT(Numbers(state.hand()), ElementsAre(301, 401, 102, 202, 302, 402, 103, 203));
    EXPECT_EQ(state.opp_name()->str(), "Bob");
    EXPECT_EQ(state.turn_info()->time(), 11'000);
    EXPECT_THAT(Summary(state.turn_info()), ElementsAre(bob.Id, 2, 1, 2, 12, 8, 10));

    Leave(ann);
    bob->Send(Ask::CreateForceEndGameRequest);
    const auto& login = Reconnect(ann);
    EXPECT_FALSE(login.player_game_state());
    EXPECT_EQ(login.force_claim()->type(), Wire::ForceType::WinnerBonus);
}

// The client adds the deal's time to the first turn when it resumes it, so it must not be counted in twice.
TEST_F(Matches, AResumedFirstTurnLeavesTheDealsTimeToTheClient) {
    SeatBoth();
    // The first turn runs for 20 s in all, and the time sent leaves out the deal's 5 s. After 3 s
    // that is 20 - 3 - 5 = 12, after 11 s it is 4, and after 18 s it is -3: the value goes below
    // zero while the turn still has 2 s to run.
    for (const auto& [wait, timeLeft] : {std::pair{3s, 12'000}, {8s, 4'000}, {7s, -3'000}}) {
        Leave(ann);
        Advance(wait);
        const Wire::PlayerGameState& state = *Reconnect(ann).player_game_state();
        EXPECT_EQ(state.turn_info()->turn_id(), 1);
        EXPECT_EQ(state.turn_info()->time(), timeLeft) << "after " << wait.count() << " s more";
        ann->Drain();
    }
    Advance(2s - 1ms);
    EXPECT_THAT(ann->Drain(), IsEmpty());
    Advance(1ms);
    EXPECT_TRUE(ann->Expect<Wire::PassResponse>().auto_pass());
}

// A resumed client shows no reveal, so the time allowed for it stays in the time left.
TEST_F(Matches, AResumedTurnAfterACallKeepsTheRevealsTime) {
    SeatBoth();
    Throw(ann, {101}, 1);
    bob->Send(Ask::CreateClaimSkerrowRequest, TurnId());
    DrainBoth();
    Advance(1s);
    Leave(ann);
    const Wire::PlayerGameState& state = *Reconnect(ann).player_game_state();
    EXPECT_EQ(state.turn_info()->turn_owner(), ann.Id);
    // This is 15 + 3 - 1. Unlike the deal's 5 s on a first turn, the reveal's 3 s are not taken
    // off.
    EXPECT_EQ(state.turn_info()->time(), 17'000);
    ann->Drain();
    Advance(17s - 1ms);
    EXPECT_THAT(ann->Drain(), IsEmpty());
    Advance(1ms);
    EXPECT_TRUE(ann->Expect<Wire::PassResponse>().auto_pass());
}

TEST_F(Matches, ABotTakesTheSeatOfOneWhoWaitsAloneAndLetsTheAnimationsFinish) {
    ann->Send(Ask::CreateJoinMatchMakingRequest);
    ann->Send(Ask::CreateLeaveMatchMakingRequest);
    Advance(10s);
    EXPECT_THAT(ann->Drain(), ElementsAre(1, 2));

    script.NextDeal->FirstSeat = 1;
    script.BotMoves = {Move::Throw({105}, 5)};
    ann->Send(Ask::CreateJoinMatchMakingRequest);
    const auto expectBetween = [&](Duration earliest, Duration latest, std::vector<int> codes) {
        ann->Drain();
        Advance(earliest - 1ms);
        EXPECT_THAT(ann->Drain(), IsEmpty());
        Advance(latest - earliest + 1ms);
        EXPECT_EQ(ann->Drain(), codes);
    };
    expectBetween(3s, 3s, {20, 21, 120});
    // The deal's 5 s and one to two seconds to think give 6 to 7 s. After the call below, which
    // fails because 105 is a true 5, the bot is on turn again and the reveal's 3 s make it 4 to 5
    // s.
    expectBetween(6s, 7s, {10});
    EXPECT_THAT(control.TableOf(ann.Id)->Pile(), ElementsAre(105));
    ann->Send(Ask::CreateClaimSkerrowRequest, 2);
    expectBetween(4s, 5s, {10});

    ann->Send(Ask::CreateJoinMatchMakingRequest);
    ann->ExpectFailure(1);
}

TEST_F(Matches, AMoveOutOfTurnLeavesTheBotItsOwnMoveHoweverLateTheTick) {
    script.NextDeal->FirstSeat = 1;
    script.BotMoves = {Move::Throw({105}, 5)};
    ann->Send(Ask::CreateJoinMatchMakingRequest);
    Advance(3s);
    ann->Drain();
    // The bot's time to think and its whole turn go by before the server polls again.
    clock.Advance(Base::TimeSpan::FromSeconds(25));
    // Her throw carries turn 1, which is the bot's. The 25 s exceed the 20 s of a first turn, so
    // the bot's due move has to be played before the time limit is applied, or an 11 would show up
    // here.
    Throw(ann, {101}, 1);
    EXPECT_THAT(ann->Drain(), ElementsAre(10)) << "the bot throws, and nobody passes for it";
    EXPECT_THAT(control.TableOf(ann.Id)->Pile(), ElementsAre(105));
    EXPECT_EQ(control.TableOf(ann.Id)->Hand(0).size(), 10u) << "her throw out of turn is not made";
}

TEST_F(Matches, AChallengeIsRejectedCancelledLeftToExpireAndAccepted) {
    const auto challenge = [&] {
        DrainBoth();
        ann->Send(Ask::CreateChallengeRequest, bob.Id);
        ann->Expect<Wire::ChallengeResponse>();
        const auto& invitation = bob->Expect<Wire::ChallengeInvitationResponse>();
        EXPECT_EQ(invitation.uid(), ann.Id);
        EXPECT_EQ(invitation.expiry(), 30);
    };
    const auto expectBoth = [&](std::vector<int> codes) {
        EXPECT_EQ(ann->Drain(), codes);
        EXPECT_EQ(bob->Drain(), codes);
    };
    challenge();
    bob->Send(Ask::CreateChallengeInvitationAnswerRequest, ann.Id, Answer::reject);
    expectBoth({115});
    EXPECT_EQ(ann->Latest<Wire::ChallengeInvitationAnswerResponse>().answer(), Answer::reject);

    challenge();
    ann->Send(Ask::CreateChallengeCancelRequest);
    expectBoth({114});

    challenge();
    Advance(30s);
    expectBoth({114});
    // This answer comes after the 30 s are up, so bob gets another cancel and no game.
    bob->Send(Ask::CreateChallengeInvitationAnswerRequest, ann.Id, Answer::accept);
    EXPECT_THAT(bob->Drain(), ElementsAre(114));

    challenge();
    bob->Send(Ask::CreateChallengeInvitationAnswerRequest, ann.Id, Answer::accept);
    expectBoth({115, 20, 21, 120, 113});
}

TEST_F(Matches, ChallengesNeedAFriendWhoIsThereAndHasAStart) {
    // A friend without starts is refused with no error code, unlike the three ids below, which
    // give ItemNotFound and then a cancel.
    control.Edit(bob.Id, [](Player& player) { player.Starts.Amount = 0; });
    ann->Send(Ask::CreateChallengeRequest, bob.Id);
    EXPECT_EQ(ann->ExpectFailure(117), Error::None);
    bob->Send(Ask::CreateJoinMatchMakingRequest);
    bob->ExpectFailure(1);

    for (const PlayerId id : {ann.Id, PlayerId{5}, control.Players(Role::Neighbour)[0]}) {
        ann->Send(Ask::CreateChallengeRequest, id);
        EXPECT_EQ(ann->ExpectFailure(117), Error::ItemNotFound);
        ann->Expect<Wire::ChallengeCancelResponse>();
    }
}

TEST_F(Matches, HostsAcceptChallengesAndSendThem) {
    const PlayerId host = control.Players(Role::Host)[0];
    ann->Send(Ask::CreateChallengeRequest, host);
    Advance(2s);
    EXPECT_THAT(ann->Drain(), ElementsAre(117, 115, 20, 21, 120));

    bob->Drain();
    control.SendChallenge(host, bob.Id);
    bob->Send(Ask::CreateChallengeInvitationAnswerRequest, host, Answer::accept);
    EXPECT_THAT(bob->Drain(), ElementsAre(116, 115, 20, 21, 120));
}

}  // namespace
}  // namespace LocalServer::Tests
