/*
 * Talks to the server's game port as clients do: encoded request frames go out over sockets, and
 * answers are checked by message code and content. The tests reach past the wire in two ways:
 * `control` inspects and changes players, their games and their links, and `script` holds failures
 * for coming requests. A message that has been read is used up, so Drain lists what has come since
 * the last read, while Latest can still look back at a drained message.
 */
#include "localserver/Dice.h"
#include "localserver/ServerFixture.h"

namespace LocalServer::Tests {
namespace {

using Sessions = ServerFixture;

TEST_F(Sessions, ALoginIsFollowedByBothTimersAndGivesWhatTheTutorialNeeds) {
    const Account account = SignUp(server.HttpPort(), pump, "Ann");
    BareClient client(server.GamePort(), pump);
    client.Send(Ask::CreateAuthenticateRequestDirect, "Ann", account.IdentifyToken.c_str());
    // The identify token does not log a player in. The refusal comes under the login's own code,
    // 100, and leaves the connection open for the next attempt.
    client.ExpectFailure(100);

    // One byte at a time, so the server must cope with a frame that is not yet complete.
    for (const char& byte : Encode(Ask::CreateAuthenticateRequestDirect, "Ann", account.Token.c_str())) {
        client.Socket.Write({&byte, 1});
    }
    EXPECT_THAT(client.Drain(), ElementsAre(100, 120, 121));

    const auto& login = client.Latest<Wire::AuthenticateResponse>();
    EXPECT_EQ(login.uid(), account.Id);
    EXPECT_EQ(login.user()->start(), 10);
    EXPECT_EQ(login.user()->attack(), 1);
    EXPECT_EQ(login.user()->coin(), login.island_info()->decor_prices()->Get(0));
    EXPECT_EQ(login.user()->island()->island_id(), 100);
    EXPECT_THAT(Numbers(login.user()->island()->decors()), ElementsAre(0, 0, 0));
    EXPECT_FALSE(login.player_game_state());
    EXPECT_FALSE(login.force_claim());
}

TEST_F(Sessions, BadInputClosesOnlyItsOwnConnection) {
    Person bystander = Join("Ann");
    // After the first case, the leading four bytes are a little-endian length: all bits set, then
    // 0x00100000 or 1,048,576, then 0, and last 8, which is true of the eight bytes after it. The
    // strings need explicit sizes, since a zero byte would otherwise end them.
    const std::string cases[] = {
        Encode(Ask::CreateAttackRequest),  // Before authenticating.
        std::string("\xff\xff\xff\xff", 4), std::string("\x00\x00\x10\x00", 4),
        std::string("\x00\x00\x00\x00", 4), std::string("\x08\x00\x00\x00garbage!", 12),
    };
    for (const std::string& bytes : cases) {
        RawSocket socket(server.GamePort(), pump);
        socket.Write(bytes);
        socket.ReadUntil([&] { return socket.IsClosed; });
        EXPECT_THAT(socket.Received, IsEmpty());
    }
    EXPECT_THAT(bystander->Drain(), IsEmpty());
}

TEST_F(Sessions, CorruptedRequestsOfAPlayerInAGameBreakNothing) {
    Person player = Join("Ann");
    const std::vector<int> cards{101, 202};
    const std::vector<std::string> requests{
        Encode(Ask::CreateThrowCardRequestDirect, &cards, 1, 1),
        Encode(Ask::CreateBuyDecorRequest, 100, 1, 1),
        Encode(Ask::CreateRepairDecorRequest, 100, 1),
        Encode(Ask::CreateChallengeRequest, 1001),
        Encode(Ask::CreateRevengeRequest, 1),
        Encode(Ask::CreateAuthenticateRequestDirect, "name", "token"),
    };
    Dice dice(7);
    for (int round = 0; round < 1000; ++round) {
        if (!control.TableOf(player.Id)) control.StartBotGame(player.Id);
        std::string frame = dice.Pick(requests);
        // Offsets 0 to 3 hold the length and are spared, so the damage lands in the body of the
        // frame. The new byte may match the old one, and then the intact request runs.
        frame[dice.Between(4, static_cast<int>(frame.size()) - 1)] = static_cast<char>(dice.Between(0, 255));
        player->Socket.Write(frame);
        ASSERT_EQ(Reconnect(player).uid(), player.Id);
    }
}

TEST_F(Sessions, ASecondLoginReplacesTheFirst) {
    Person player = Join("Ann");
    // Kept alive here, so that the close awaited below comes from the server and not from this
    // side.
    const std::unique_ptr<BareClient> first = std::move(player.Client);
    Reconnect(player);
    first->Socket.ReadUntil([&] { return first->Socket.IsClosed; });
    EXPECT_THAT(player->Drain(), ElementsAre(120, 121));
}

TEST_F(Sessions, FriendsSeeEachOtherComeAndPlayAndGo) {
    Person ann = Join("Ann");
    // Hosts count as online friends too, so the totals start from their number: with Bob on they
    // reach hosts + 1, and they fall back to hosts when he leaves.
    const int hosts = static_cast<int>(control.Players(Role::Host).size());
    const auto expectChange = [&](Wire::Status status, int onlineCount) {
        ASSERT_THAT(ann->Drain(), ElementsAre(113));
        EXPECT_EQ(ann->Latest<Wire::FriendStatusChange>().current_status(), status);
        EXPECT_EQ(ann->Latest<Wire::FriendStatusChange>().online_friend_count(), onlineCount);
    };
    Person bob = Join("Bob");
    expectChange(Wire::Status::online, hosts + 1);
    control.StartBotGame(bob.Id);
    expectChange(Wire::Status::ingame, hosts + 1);

    ann->Send(Ask::CreateLeaderboardRequest);
    const auto& board = ann->Expect<Wire::LeaderboardResponse>();
    EXPECT_EQ(board.online_friends()->size(), hosts + 1u);
    std::vector<int> stars;
    for (const auto* row : *board.friends()) stars.push_back(row->star());
    EXPECT_TRUE(std::ranges::is_sorted(stars, std::greater()));
    EXPECT_EQ(stars.size(), hosts + control.Players(Role::Neighbour).size() + 2);

    Leave(bob);
    expectChange(Wire::Status::offline, hosts);
}

TEST_F(Sessions, ATestCanFailSilenceTrickleAndDropAConnection) {
    Person player = Join("Ann");
    // The first entry answers request 34 under code 3 with error 11; the second names no answer,
    // so request 114 meets silence. Each serves once: the later news request is answered.
    script.SocketFailures = {{.RequestCode = 34, .ResponseCode = 3, .Error = 11}, {.RequestCode = 114}};
    player->Send(Ask::CreateAttackRequest);
    EXPECT_EQ(player->ExpectFailure(3), Error::RateLimitExceeded);
    player->Send(Ask::CreateNewsRequest);
    EXPECT_THAT(player->Drain(), IsEmpty());

    control.SetLink(player.Id, Link::Silent);
    player->Send(Ask::CreateNewsRequest);
    player->Socket.ReadOnce();
    EXPECT_THAT(player->Socket.Received, IsEmpty());

    // Nothing is asked again here. The answer held back by the silent link now comes, at most one
    // byte to a read.
    control.SetLink(player.Id, Link::Trickle);
    player->Socket.ReadOnce();
    EXPECT_LE(player->Socket.Received.size(), 1u);
    player->Expect<Wire::NewsResponse>();
    EXPECT_EQ(control.Journal().Socket.back().Code, 114);

    control.Drop(player.Id);
    player->Socket.ReadUntil([&] { return player->Socket.IsClosed; });
    EXPECT_FALSE(control.IsConnected(player.Id));
}

TEST_F(Sessions, AnAnswerLargerThanWhatMayWaitUnsentArrivesWholeButAPeerThatReadsNothingIsDropped) {
    Person player = Join("Ann");
    constexpr int Count = 100'000;
    control.Edit(player.Id, [](Player& person) {
        person.News.assign(Count, {NewsKind::Raid, "{0}Wren{1} raided your island!", Now()});
    });
    player->Send(Ask::CreateNewsRequest);
    EXPECT_EQ(player->Expect<Wire::NewsResponse>().news()->size(), static_cast<flatbuffers::uoffset_t>(Count));
    EXPECT_TRUE(control.IsConnected(player.Id));

    // More than the socket's buffers can hold, none of it read.
    for (int asked = 0; asked < 3; ++asked) {
        player->Send(Ask::CreateNewsRequest);
        // The server runs while the client reads nothing, so unsent answers pile up on the
        // server's side.
        for (int poll = 0; poll < 10; ++poll) server.Poll();
    }
    player->Socket.ReadUntil([&] { return player->Socket.IsClosed; });
    EXPECT_FALSE(control.IsConnected(player.Id));
}

}  // namespace
}  // namespace LocalServer::Tests
