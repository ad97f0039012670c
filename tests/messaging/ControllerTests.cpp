/*
 * Runs the client, message proxy and controllers on an in-memory network, so that a test can hand
 * in server frames and read the exact bytes that go out. Requests pass from a controller through
 * the client to `Sent`; frames pass from `Deliver` through the client to the message handlers,
 * whose signals on the bus the tests observe. While a scene changes, incoming messages are held,
 * and they are replayed once the change completes. The tests cover logging in, losing the
 * connection, this holding and replaying, and how moves and menu signals become requests.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "game/model/flow/MoveRequests.h"
#include "game/model/islands/ConstructionFlow.h"
#include "game/model/islands/Island.h"
#include "game/model/rewards/PendingReward.h"
#include "game/model/social/RevengeEntry.h"
#include "game/protocol/client/SkerrowTransportClient.h"
#include "game/protocol/messages/RequestHelper.h"
#include "messaging/GameMessagingController.h"
#include "messaging/MenuMessagingController.h"
#include "messaging/MessagingRig.h"
#include "messaging/SkerrowMessageProxy.h"
#include "messaging/SocketConnectionController.h"
#include "messaging/WireJson.h"
#include "runtime/tcp/TransportFactory.h"
#include "runtime/threading/ManualThreadDispatcher.h"
#include "support/host/HostFixture.h"

namespace Skerrow::Game::Controllers::Network::Socket {
namespace {

namespace Net = Korvane::Core::Net;
using namespace RequestHelper;
using testing::ElementsAre;
using testing::IsEmpty;

/// Sockets in memory, on which everything happens at once. Every connect succeeds.
class MemoryNetwork : public Net::TransportFactoryBase {
public:
    std::unique_ptr<Net::TransportBase> CreateTransport() override { return std::make_unique<Transport>(*this); }

    // Completes the pending read with one whole frame. A read must be waiting, and its buffer must
    // have room for the frame. `_read` is emptied before the result is set, because the client may
    // start its next read inside SetResult, and that read's source must not be overwritten.
    void Deliver(const Frame& frame) {
        std::ranges::copy(frame, _readBuffer->begin());
        std::exchange(_read, {}).SetResult(Net::TransportReadResult(static_cast<int>(frame.size())));
    }

    /// A read of no bytes is how a closed peer shows.
    void Close() { Deliver({}); }

    std::vector<std::string> Addresses;
    std::vector<Frame> Sent;

private:
    // Holds no state of its own. The transports share the network's one buffer and one pending
    // read, so a test can have one live connection at a time. A close shows through an empty read,
    // since Connected keeps saying true.
    struct Transport : Net::TransportBase {
        using Outcome = Korvane::Core::ErrorHandling::Result<>;

        explicit Transport(MemoryNetwork& network) : Network(network) {}

        bool Connected() const override { return true; }
        bool IsDisposed() const override { return false; }
        void Dispose() override {}

        Base::Task<Outcome> Connect(const std::string& host, int port) override {
            Network.Addresses.push_back(Base::Format("{0}:{1}", host, port));
            return Base::TaskFromResult(Outcome::Success());
        }
        // Leaves the read open: the task finishes when Deliver or Close supplies a result.
        Base::Task<Net::TransportReadResult> Read(Net::ReadBuffer buffer, int, int) override {
            Network._readBuffer = buffer;
            Network._read = {};
            return Network._read.GetTask();
        }
        Base::Task<Outcome> Write(std::span<const std::uint8_t> bytes) override {
            Network.Sent.emplace_back(bytes.begin(), bytes.end());
            return Base::TaskFromResult(Outcome::Success());
        }

        MemoryNetwork& Network;
    };

    Net::ReadBuffer _readBuffer;
    Base::TaskCompletionSource<Net::TransportReadResult> _read;
};

class ControllerTest : public testing::Test, public Testing::HostFixture {
protected:
    // Lists one server and sets a token good for an hour, which a login needs, and ties the bus to
    // the proxy and the connection, so that a state change reaches the proxy and a disconnect
    // signal closes the socket.
    ControllerTest() {
        Servers.AddServerConnectionInfo("first", 1);
        Credentials.UserToken.Set("token", Base::TimeSpan::FromHours(1));

        _owner.Keep(Bus.Subscribe<ConnectionErrorSignal>([this](auto& signal) { Errors.push_back(signal.Error); }));
        _owner.Keep(Bus.Subscribe<ConnectionStateChangeSignal>(
            [this](auto& signal) { Proxy.OnConnectionStateChange(signal); }));
        _owner.Keep(Bus.Subscribe<DisconnectTransportClientSignal>([this](auto&) { Connection.Disconnect(); }));
        _owner.Keep(Bus.Subscribe<EmojiResponseSignal>([this](auto& signal) { Emojis.push_back(signal.EmojiId); }));
    }

    // The state is set by hand first, because opening the socket does not announce it.
    void Connect() {
        Rig.Get<ConnectionData>().SetState(ConnectionState::Connecting);
        Connection.Connect({.Name = "Ann"});
    }

    void LogIn(const std::string& fields = "uid: 5") {
        Connect();
        Network.Deliver(FrameOf("AuthenticateResponse", fields));
        Network.Sent.clear();
    }

    void ReceiveEmoji(int id) { Network.Deliver(FrameOf("SendEmojiResponse", Base::Format("emoji_id: {0}", id))); }

    MessagingRig Rig;
    Engine::SignalBus& Bus = Rig.Get<Engine::SignalBus>();
    GameServerData& Servers = Rig.Get<GameServerData>();
    CredentialData& Credentials = Rig.Get<CredentialData>();
    SceneData& Scenes = Rig.Get<SceneData>();

    MemoryNetwork Network;
    Korvane::Core::Util::ManualThreadDispatcher Dispatcher{true};
    ApplicationEventHandler Application;
    SkerrowTransportClient Client{Dispatcher, Network, {}, Application};
    SkerrowMessageProxy Proxy{Client, Scenes};
    MenuMessagingController Menu{Client, Proxy, Rig.Get<MenuDispatchTable>(), Credentials};
    GameMessagingController Table{Client, Proxy, Rig.Get<GameDispatchTable>(), Rig.Get<ISkerrowGame>()};
    SocketConnectionController Connection{Client, Menu, Servers, Rig.Get<ConnectionData>(), Credentials, Bus};

    std::vector<ConnectionError> Errors;
    std::vector<int> Emojis;

private:
    // Declared last and so destroyed first: the subscriptions call into the members above and must
    // end before those do.
    Base::Owner _owner;
};

TEST_F(ControllerTest, AnOverriddenServerIsTheOnlyOneAndAnOpenSocketIsKept) {
    // The override takes the place of the listed server "first". The second Connect finds the
    // socket open and sends nothing more.
    Servers.OverrideHost.SetValue("desk");
    Connect();
    Connect();

    EXPECT_THAT(Network.Addresses, ElementsAre("desk:7695"));
    EXPECT_THAT(Network.Sent, ElementsAre(CreateAuthenticateRequest("Ann", "token")));
}

TEST_F(ControllerTest, EveryLoginThatCannotSucceedEndsInOneErrorAndAClosedSocket) {
    using enum ConnectionError;
    // Takes the errors out as it checks them, so each step must produce exactly one of its own.
    const auto expectFailure = [this](ConnectionError error, const char* cause) {
        EXPECT_THAT(std::exchange(Errors, {}), ElementsAre(error)) << cause;
        EXPECT_FALSE(Client.IsConnected()) << cause;
    };

    Connect();
    Network.Close();
    expectFailure(SocketConnectionFail, "closed before the answer");

    Connect();
    Network.Deliver(FailureFrameOf("AuthenticateResponse", "ItemNotFound"));
    expectFailure(Other, "refused");

    // The refusal above has given up the token, so this login stops before anything is sent.
    Network.Sent.clear();
    Connect();
    expectFailure(Other, "no valid token");
    EXPECT_THAT(Network.Sent, IsEmpty());

    // The token is still missing here, yet the error is that of the servers: their lack is noticed
    // first.
    Servers.ClearServerConnectionInfo();
    Connect();
    expectFailure(SocketConnectionFail, "no servers");
}

TEST_F(ControllerTest, LosingAnEstablishedConnectionIsNoErrorAndDropsLaterRequests) {
    LogIn();
    Network.Close();
    Menu.OnAttackRequest();

    EXPECT_EQ(Rig.Get<ConnectionData>().State(), ConnectionState::NotConnected);
    EXPECT_THAT(Errors, IsEmpty());
    Connect();
    // The attack request was dropped, not queued: nothing but the new login goes out.
    EXPECT_THAT(Network.Sent, ElementsAre(CreateAuthenticateRequest("Ann", "token")));
}

TEST_F(ControllerTest, AReplayRunsToItsEndEvenIfItBeginsAnotherSceneChange) {
    LogIn();
    // Each replayed emoji starts a new scene change while the replay is still running.
    const auto switching = Bus.Subscribe<EmojiResponseSignal>([this](auto&) { Scenes.SwitchScene(SceneType::Game); });

    Scenes.SwitchScene(SceneType::MainMenu);
    ReceiveEmoji(1);
    ReceiveEmoji(2);
    EXPECT_THAT(Emojis, IsEmpty());

    // Emoji 1 begins the change to Game, yet 2 still comes out in the same replay. Emoji 3 arrives
    // during that change and waits for its end.
    Scenes.CompleteOngoingSceneChange(SceneType::MainMenu);
    ReceiveEmoji(3);
    EXPECT_THAT(Emojis, ElementsAre(1, 2));

    Scenes.CompleteOngoingSceneChange(SceneType::Game);
    EXPECT_THAT(Emojis, ElementsAre(1, 2, 3));
}

TEST_F(ControllerTest, HeldMessagesDieWithTheirConnection) {
    LogIn();
    Scenes.SwitchScene(SceneType::Game);
    ReceiveEmoji(1);
    Network.Close();
    Connect();
    ReceiveEmoji(2);
    Scenes.CompleteOngoingSceneChange(SceneType::Game);

    EXPECT_THAT(Emojis, ElementsAre(2));
}

TEST_F(ControllerTest, AReplayEndsWhenAReplayedMessageDropsTheConnection) {
    LogIn();
    const auto dropping = Bus.Subscribe<EmojiResponseSignal>([this](auto& signal) {
        // Runs inside the replay: 2 is still held when the connection goes, and must not follow.
        if (signal.EmojiId == 1) Network.Close();
    });

    Scenes.SwitchScene(SceneType::Game);
    ReceiveEmoji(1);
    ReceiveEmoji(2);
    Scenes.CompleteOngoingSceneChange(SceneType::Game);

    EXPECT_THAT(Emojis, ElementsAre(1));
    EXPECT_FALSE(Client.IsConnected());
}

TEST_F(ControllerTest, AHeldLoginDiesWithItsSocketEvenBeforeTheStateCountsAsConnecting) {
    // The tutorial's silent login opens the socket without announcing it, so no change of state tells of its end.
    Connection.Connect({.Name = "Ann"});
    Scenes.SwitchScene(SceneType::MainMenu);
    Network.Deliver(FrameOf("AuthenticateResponse", "uid: 5"));
    Network.Close();
    // Replaying the held login now would mark a closed connection as connected.
    Scenes.CompleteOngoingSceneChange(SceneType::MainMenu);

    EXPECT_FALSE(Client.IsConnected());
    EXPECT_EQ(Rig.Get<ConnectionData>().State(), ConnectionState::NotConnected);
}

TEST_F(ControllerTest, AThrowCarriesItsOwnClaimOnlyWhenItOpensTheRound) {
    LogIn("uid: 5, player_game_state: {turn_info: {turn_owner: 5, declared_rank: 3}}");
    Rig.SitDown({101, 205, 308});
    MyPlayer& me = Rig.Get<MyPlayer>();
    const CardList cards{me.Cards[2], me.Cards[0]};

    // Move 6 sends nothing. Move 7 opens the round, as the discard pile is empty, and carries its
    // own Five. With one card on the pile, move 8 is sent with the rank 3 declared in the turn,
    // although it also says Five.
    Table.OnPlayerMoveRequest({std::make_shared<PutDownCardsMoveRequest>(6, me, cards)});
    Table.OnPlayerMoveRequest({std::make_shared<StartRoundMoveRequest>(7, me, cards, Rank::Five)});
    Rig.Get<TurnData>().DiscardPileSize = 1;
    Rig.SitDown({101});
    Table.OnPlayerMoveRequest({std::make_shared<StartRoundMoveRequest>(8, me, CardList{me.Cards[0]}, Rank::Five)});
    Table.OnPlayerMoveRequest({std::make_shared<SkerrowMoveRequest>(9, me)});
    Table.OnPlayerMoveRequest({std::make_shared<PassMoveRequest>(10, me)});

    EXPECT_THAT(Network.Sent, ElementsAre(CreateThrowCardRequest({308, 101}, 5, 7), CreateThrowCardRequest({101}, 3, 8),
                                          CreateClaimSkerrowRequest(9), CreatePassRequest(10)));
}

TEST_F(ControllerTest, MenuSignalsBecomeRequestsOnlyWhenTheyAskForSomething) {
    LogIn();
    const auto island = std::make_shared<Island>(100, 1, 1, 0);
    // Slot 0 is empty and gets built; slot 1 is negative, which means damaged, and gets repaired.
    // The chosen skin 3 goes out only with the first. The first call for each slot comes before
    // confirmation and sends nothing.
    island->Decors = {0, -2};
    for (const int slot : {0, 1}) {
        const auto flow = std::make_shared<ConstructionFlow>(island, slot);
        flow->SetSkinSelection(3);
        Menu.OnConstructionFlowStateChange({flow});
        flow->SetFlowState(ConstructionFlowState::WaitingForConfirmation);
        Menu.OnConstructionFlowStateChange({flow});
    }
    // Neither a finished matchmaking nor the claim of a game-end reward has a request to send.
    Menu.OnMatchmaking({.SignalState = MatchmakingSignal::State::Success});
    Menu.OnRewardClaimRequest({std::make_shared<PendingReward>(PendingRewardType::GameEnd, true)});

    const auto attacker = std::make_shared<RevengeUserData>("Bo", 9, 1000, false, 42);
    Menu.OnRevengeRequest({std::make_shared<RevengeEntry>(attacker)});
    const auto invitation = std::make_shared<Challenge>(*attacker, Rig.Get<MyUserData>());
    // A timeout is answered like a refusal, to user 9. The revenge above went by 42, not by the
    // user id.
    Menu.OnChallengeInvitationAnswer({invitation, ChallengeAnswerType::Timeout});

    EXPECT_THAT(Network.Sent, ElementsAre(CreateConstructRequest(100, 0, 3), CreateRepairRequest(100, 1),
                                          CreateRevengeRequest(42), CreateChallengeInvitationAnswerRequest(9, false)));
}

}  // namespace
}  // namespace Skerrow::Game::Controllers::Network::Socket
