/*
 * Damages the client's data folder, or takes away its disk space, and checks what the player
 * keeps. Files are spoiled while the client is down, and the relaunched client must then reach a
 * working screen that agrees with the server. Losing the preferences costs the client its
 * identity, so that case expects a fresh start, while the old player stays untouched on the
 * server. The full disk is simulated for as long as a FullDisk object lives.
 */
#include "base/Files.h"
#include "base/Text.h"
#include "e2e/FullDisk.h"
#include "e2e/WholeGame.h"
#include "game/model/app/SettingsData.h"
#include "localserver/Dice.h"
#include "support/game/Building.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Skerrow::Game;
using testing::HasSubstr;

/// One way in which a file goes bad.
struct Damage {
    const char* Name;
    void (*Apply)(const fs::path&);
};

void Rewrite(const fs::path& file, const std::function<void(std::string&)>& change) {
    std::string content = Base::ReadFile(file).value();
    change(content);
    Base::ReplaceFile(file, content);
}

// Keeps the first two thirds, so a file of 90 bytes ends after 60.
void CutShort(const fs::path& file) {
    fs::resize_file(file, fs::file_size(file) * 2 / 3);
}

// The dice start from the same seed for every file, so a failing run can be repeated with
// identical damage.
void Scramble(const fs::path& file) {
    Rewrite(file, [dice = LocalServer::Dice(1)](std::string& content) mutable {
        for (char& byte : content) {
            if (dice.Chance(5)) byte = static_cast<char>(dice.Between(0, 255));
        }
    });
}

// The file also grows by 100 bytes, so even an empty one ends up with content.
void FillWithZeros(const fs::path& file) {
    Rewrite(file, [](std::string& content) { content.assign(content.size() + 100, '\0'); });
}

/// A player with coins, whose folder holds every kind of file.
struct DataFolderTest : WholeGame {
    static constexpr int Coins = 123'000;

    void SetUp() override {
        StartAsReturningPlayer([](LocalServer::Player& player) {
            player.Coins = Coins;
            player.Starts.Amount = 2;
        });
        ClearMainScreen();
    }

    // A single person on the server proves that the client came back as the old player and did not
    // sign up as a new one.
    void ExpectToCarryOn() {
        WaitForScene(SceneType::MainMenu);
        ClearMainScreen();
        EXPECT_EQ(Server().Players(LocalServer::Role::Person).size(), 1u);
        ExpectTheMainScreenAsTheServerHasIt();
    }
};

struct DamagedFileTest : DataFolderTest, testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(, DamagedFileTest,
                         testing::Values(Damage{"CutShort", CutShort}, Damage{"Scrambled", Scramble},
                                         Damage{"Zeros", FillWithZeros}),
                         [](const auto& test) { return test.param.Name; });

TEST_P(DamagedFileTest, AllButThePreferencesCostThePlayerNothing) {
    // Going to the background is what writes the notifications.
    LogRecords("queued");
    Host().SetFocus(false);
    StepFrames(2);
    KillAndRelaunch([&](const fs::path& folder) {
        // These two assertions make sure that there is something to damage. A failed ASSERT leaves
        // just this lambda, not the test.
        ASSERT_THAT(ReadAll(folder, ".txt"), HasSubstr("queued"));
        ASSERT_TRUE(fs::exists(folder / "notifications.bin"));
        // The list is complete before any damage is done, since replacing files during the walk
        // could disturb it.
        const std::vector<fs::path> files(fs::recursive_directory_iterator(folder), {});
        for (const fs::path& file : files) {
            const bool isSpared = file.filename() == "preferences.txt" || file.filename() == ".lock";
            if (fs::is_regular_file(file) && !isSpared) GetParam().Apply(file);
        }
    });
    ExpectToCarryOn();

    // The damaged files may have cost the record "queued", so it is not waited for; what matters
    // is that new records still get through.
    LogRecords("afterwards");
    WaitForRecords("afterwards");
}

TEST_P(DamagedFileTest, ThePreferencesAreSetAsideForACleanStart) {
    // Taken before the relaunch, because the client then starts over and no longer leads to this
    // player.
    const LocalServer::PlayerId before = PlayerId();
    KillAndRelaunch([&](const fs::path& folder) { GetParam().Apply(folder / "preferences.txt"); });
    WaitUntilConnected();
    WaitForScene(SceneType::Game);
    EXPECT_TRUE(World().FindScene("Tutorial"));
    EXPECT_THAT(ConsoleText(), HasSubstr("The preferences file is damaged"));
    EXPECT_TRUE(fs::exists(Host().DataPath() / "preferences.txt.damaged-1"));
    EXPECT_EQ(Server().Get(before).Coins, Coins);
}

TEST_F(DataFolderTest, AFullDiskIsReportedAndLosesNothingThatWasWritten) {
    LogRecords("before");
    {
        // From here to the end of the block, writes to the folder fail. The block covers two
        // relaunches, so the client must also start up on a full disk.
        const FullDisk full(Host().DataPath());
        KillServer();
        LogRecords("meanwhile");
        Resolve<SettingsData>().SetMusicActive(false);
        StepSeconds(5);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("No space left")));

        Relaunch();
        StepSeconds(3);
        Relaunch();
        ReviveServer();
        ExpectToCarryOn();
        BuyDecor(*this, 0);
        ClearMainScreen();
        Resolve<SettingsData>().SetSfxActive(false);
        StepSeconds(5);
        // Each also accepts an empty list: errors are allowed here, but none of another kind.
        EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("No space left")));
        StepSeconds(5);
        EXPECT_LE(TakeErrors().size(), 2u) << "an idle game does not flood the console";
    }
    WaitForRecords("before");
    // Room is back, and 31 frames of one second each give the client time to save what it still
    // holds before it is killed.
    for (int second = 0; second <= 30; ++second) StepFrame(1);
    KillAndRelaunch();
    ExpectToCarryOn();
    // The star was earned while the disk was full, but the server keeps it. The sound setting
    // below lives with the client, so it had to reach the disk. The music setting is not checked,
    // as its process ended while nothing could be saved.
    EXPECT_EQ(Player().Stars(), 1);
    EXPECT_FALSE(Resolve<SettingsData>().SfxActive()) << "what could not be saved is saved once there is room";
}

}  // namespace
}  // namespace Testing
