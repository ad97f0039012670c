/*
 * Tests the server on disk and across restarts. Two tests start the real program as a child
 * process, take its ports from its first line of output, and then either talk to it and stop it
 * with a signal or check why it refused to start. The third keeps the server in this process and
 * has ann play bots until she has bought a whole theme, following each game from messages alone. A
 * second server then opens a copy of the files and must report the same state.
 */
#include <csignal>
#include <cstdio>
#include <thread>

#include "base/Files.h"
#include "localserver/Dice.h"
#include "localserver/ServerFixture.h"
#include "localserver/rules/Bot.h"
#include "support/base/Process.h"
#include "support/base/TempFolder.h"

namespace LocalServer::Tests {
namespace {

namespace fs = std::filesystem;

/// The real program, once it has said whether it listens.
struct Program : Testing::Process {
    // The program must lie next to the test's own binary, whose path Linux gives through
    // /proc/self/exe. Port 0 lets the system choose a free one, so the real numbers are known only
    // from the output.
    explicit Program(const fs::path& dataDir, int httpPort = 0)
        : Process({fs::read_symlink("/proc/self/exe").replace_filename("skerrow-localserver"), "--data-dir", dataDir,
                   "--http-port", std::to_string(httpPort), "--game-port", "0"}) {
        // An error message does not match this pattern, so both ports then stay 0.
        std::sscanf(FirstLine().c_str(), "listening http=%d game=%d", &HttpPort, &GamePort);
    }

    int HttpPort = 0;
    int GamePort = 0;
};

// The server is another process and needs no polling from here, so waiting only gives up the
// processor.
const Pump LetItRun = [] { std::this_thread::yield(); };

TEST(Program, KeepsWhatItAnsweredWhenKilledAndStoresNoToken) {
    Testing::TempFolder folder;
    const fs::path dataDir = folder.Path() / "new" / "data";
    Program first(dataDir);
    ASSERT_THAT(first.FirstLine(), testing::MatchesRegex("listening http=[1-9][0-9]* game=[1-9][0-9]*"));
    const Account account = SignUp(first.HttpPort, LetItRun, "Ann");
    BareClient before(first.GamePort, LetItRun);
    before.LogIn(account);
    before.Send(Ask::CreateBuyDecorRequest, 100, 0, 3);
    before.Expect<Wire::BuyDecorResponse>();
    // SIGKILL leaves no chance to save anything, so the purchase must be stored before its
    // response goes out.
    first.Stop(SIGKILL);

    for (const fs::directory_entry& file : fs::directory_iterator(dataDir)) {
        EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        const std::string content = Base::ReadFile(file).value();
        for (const std::string& token : {account.Token, account.IdentifyToken}) {
            EXPECT_EQ(content.find(token), content.npos);
        }
    }

    Program second(dataDir, first.HttpPort);
    ASSERT_EQ(second.HttpPort, first.HttpPort) << second.FirstLine();
    BareClient after(second.GamePort, LetItRun);
    EXPECT_THAT(Numbers(after.LogIn(account).user()->island()->decors()), ElementsAre(3, 0, 0));
    EXPECT_EQ(second.Stop(SIGTERM), 0);
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    Testing::TempFolder folder;
    Program running(folder.Path() / "busy");
    fs::create_directory(folder.Path() / "damaged");
    // These bytes are no SQLite database. The last case asks for a folder below this plain file,
    // which cannot be created.
    Base::ReplaceFile(folder.Path() / "damaged" / "players.sqlite", std::string(5000, 'x'));

    const std::tuple<const char*, int, const char*> cases[] = {
        {"free", running.HttpPort, "cannot listen on port"},
        {"free", 70'000, "--http-port"},
        {"busy", 0, "database is locked"},
        {"damaged", 0, "cannot use the database"},
        {"damaged/players.sqlite/below", 0, "cannot use the database"},
    };
    for (const auto& [dataDir, port, reason] : cases) {
        Program program(folder.Path() / dataDir, port);
        // This has to stop the test, since Wait would hang on a program that did start.
        ASSERT_THAT(program.FirstLine(), testing::HasSubstr(reason));
        EXPECT_EQ(program.Wait(), 1);
    }
}

/// A person who knows the game only from the wire, against a server that writes to disk.
class Career : private Testing::TempFolder, public ServerFixture {
protected:
    // TempFolder comes first among the bases, so the folder exists before the server opens it and
    // is removed only after the server is gone.
    Career() : ServerFixture(Path()) {}

    /// The files as a kill would leave them.
    fs::path CopyOfData() {
        fs::copy(Path(), _copy.Path());
        return _copy.Path();
    }

    /// Tells whether the game was won.
    bool PlayTheBot() {
        Advance(5min);
        ann->Send(Ask::CreateJoinMatchMakingRequest);
        ann->Expect<Wire::JoinMatchMakingResponse>();
        Advance(3s);
        const auto& created = ann->Expect<Wire::GameCreatedResponse>();
        ann->Expect<Wire::GameStartedResponse>();
        _hand = Numbers(created.user_cards());

        const Wire::TurnInfo* turn = created.turn_info();
        // These are the three ways a game ends: no stock left, or an empty hand on either side.
        // The turn points into a received message and is read again after the next one arrives, so
        // messages must stay in memory that long.
        while (turn->stock_pile_size() > 0 && !_hand.empty() && CardsOf(*turn, 1) > 0) {
            if (turn->turn_owner() == ann.Id) {
                MakeMove(*turn);
            } else {
                // Seven seconds cover the bot's slowest move, the first one after the deal, and
                // leave at least 8 of ann's own 15 s.
                Advance(7s);
            }
            turn = FollowMove(turn->turn_owner() == ann.Id);
            EXPECT_EQ(CardsOf(*turn, 0), std::ssize(_hand));
        }
        const Wire::ForceClaim* reward = NextButMeter().response_data_as_GameEndResponse()->reward();
        const bool hasWon = CardsOf(*turn, 0) < CardsOf(*turn, 1);
        EXPECT_EQ(hasWon, reward && reward->type() == Wire::ForceType::WinnerBonus);
        return hasWon;
    }

    const Wire::UserInfo& Claim() {
        ann->Send(Ask::CreateClaimRewardRequest);
        return *ann->Expect<Wire::ClaimRewardResponse>().user_info();
    }

    Person ann = Join("Ann");

private:
    static int CardsOf(const Wire::TurnInfo& turn, int seat) {
        return turn.player_gameplay_infos()->Get(seat)->count_of_cards();
    }

    const Wire::Response& NextButMeter() {
        const Wire::Response& response = ann->Next();
        return response.response_data_as_SkerrowMeterUpdateResponse() ? NextButMeter() : response;
    }

    void MakeMove(const Wire::TurnInfo& turn) {
        const SeatView view{_hand,           {}, turn.discard_pile_size(), turn.declared_rank(), turn.thrown_card_len(),
                            CardsOf(turn, 1)};
        const Move move = ChooseBotMove(view, _dice);
        if (move.Kind == Move::Type::Pass) return ann->Send(Ask::CreatePassRequest, turn.turn_id());
        if (move.Kind == Move::Type::Call) return ann->Send(Ask::CreateClaimSkerrowRequest, turn.turn_id());
        ann->Send(Ask::CreateThrowCardRequestDirect, &move.Thrown, move.Rank, turn.turn_id());
        // FollowMove adds cards to the hand but removes none, so the thrown ones must go here.
        for (const Card card : move.Thrown) std::erase(_hand, card);
    }

    const Wire::TurnInfo* FollowMove(bool isOwn) {
        const Wire::Response& response = NextButMeter();
        if (const auto* pass = response.response_data_as_PassResponse()) {
            // In the bot's pass the card is sent as 0, which must not get into the hand.
            if (isOwn) _hand.push_back(pass->given_card());
            return pass->new_turn_info();
        }
        if (const auto* call = response.response_data_as_ClaimSkerrowResponse()) {
            const Cards pile = Numbers(call->cards_given_to_claim_loser());
            // Whoever wins a call is on turn next, so if that is not ann, she lost and took the
            // pile. Only the loser's message shows all its cards; the winner's has zeros for the
            // undisclosed ones.
            if (call->new_turn_info()->turn_owner() != ann.Id) _hand.insert(_hand.end(), pile.begin(), pile.end());
            return call->new_turn_info();
        }
        return response.response_data_as_ThrowCardResponse()->new_turn_info();
    }

    Testing::TempFolder _copy;
    Cards _hand;
    Dice _dice{3};
};

TEST_F(Career, WinsBuildAThemeAndAllOfItSurvivesAKillInMidGame) {
    int wins = 0;
    for (int step = 0; step < 4; ++step) {
        // The four islands have 3, 4, 5 and 6 slots, 18 in all, which gives the 18 stars and the
        // number of wins expected below.
        for (int slot = 0; slot < 3 + step; ++slot) {
            for (;;) {
                ann->Send(Ask::CreateBuyDecorRequest, 100 + step, slot, 1 + slot % 3);
                // Any other outcome ends the retries, and the island response after the slots
                // shows that the purchases went through. A lost game pays nothing, so the next try
                // fails and leads to another game.
                if (ann->Next().error() != Error::NotEnoughCoin) break;
                if (!PlayTheBot()) continue;
                ++wins;
                Claim();
            }
        }
        EXPECT_EQ(flatbuffers::VectorLength(ann->Expect<Wire::NextIslandResponse>().theme_reward()) > 0, step == 3);
    }
    EXPECT_NEAR(wins, 18, 6) << "a win should buy about one decor";
    const Wire::UserInfo& user = Claim();
    ann->Send(Ask::CreateAttackRequest);
    ann->Expect<Wire::AttackResult>();
    control.StartBotGame(ann.Id);
    ann->Expect<Wire::GameCreatedResponse>();

    Server restarted({.DataDir = CopyOfData()});
    BareClient client(restarted.GamePort(), [&] { restarted.Poll(); });
    const auto& login = client.LogIn(ann);
    EXPECT_EQ(login.user()->coin(), user.coin());
    EXPECT_EQ(login.user()->star(), 18);
    EXPECT_EQ(login.user()->attack(), user.attack() - 1);
    EXPECT_EQ(login.user()->start(), user.start()) << "the start of the broken game comes back";
    EXPECT_EQ(login.user()->island()->theme_id(), 2);
    // The island finished last comes first: it is the one with six slots, filled with 1 + slot %
    // 3.
    EXPECT_THAT(Numbers(login.completed_islands()->Get(0)->decors()), ElementsAre(1, 2, 3, 1, 2, 3));
    EXPECT_EQ(login.force_claim()->type(), Wire::ForceType::Attack);
    EXPECT_FALSE(login.player_game_state());
}

}  // namespace
}  // namespace LocalServer::Tests
