/*
 * Exercises what a host does around a game: keeping preferences on disk, guarding its data folder,
 * limiting long frames, fitting the game area to the screen and opening links. The preference
 * tests write through the running host, then either restart it or read the file separately.
 * Several place damaged or odd files where the host reads or writes, and check that these are
 * moved aside and that saving still works afterwards.
 */
#include <csignal>
#include <limits>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/host/SystemUrlOpener.h"
#include "support/base/OddFiles.h"
#include "support/host/HostFixture.h"

namespace Engine {
namespace {

using testing::HasSubstr;

struct HostTest : testing::Test, Testing::HostFixture {
    std::filesystem::path PreferencesFile() { return Host().DataPath() / "preferences.txt"; }
    // Opens the file anew, so it sees only what has reached the disk and not what the host still
    // holds in memory.
    int StoredCoins() { return Preferences(PreferencesFile()).GetInt("coins"); }
};

TEST_F(HostTest, PreferencesAndInstallIdSurviveARestart) {
    // The explicit length of 14 keeps the zero byte and what follows it; without it the string
    // would end there. Blanks, line breaks and a percent sign test that keys and values are
    // escaped in the file.
    const std::string awkward("a b\n%41\0\xFF end\n", 14);
    const std::string installId = Host().Device().InstallId;
    Preferences& before = Host().Preferences();
    before.SetInt("int", -7);
    before.SetFloat("float", 0.1f);
    before.SetFloat("endless", std::numeric_limits<float>::infinity());
    before.SetString(awkward, awkward);
    before.SetString("empty", "");
    before.SetInt("gone", 1);
    before.DeleteKey("gone");

    Restart();
    const Preferences& after = Host().Preferences();
    EXPECT_EQ(after.GetInt("int"), -7);
    // A key stored with another type counts as absent and gives the default.
    EXPECT_EQ(after.GetString("int", "other type"), "other type");
    EXPECT_EQ(after.GetFloat("float"), 0.1f);
    EXPECT_EQ(after.GetFloat("endless"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(after.GetString(awkward), awkward);
    EXPECT_TRUE(after.HasKey("empty") && !after.HasKey("gone"));
    EXPECT_EQ(Host().Device().InstallId, installId);

    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(PreferencesFile()).permissions(), owner_read | owner_write);
}

TEST_F(HostTest, PreferencesSaveThemselvesSoonAndOnPauseAndQuit) {
    // With game time standing still, the save after a second shows that its timer does not depend
    // on the time scale.
    Time().SetScale(0);
    Host().Preferences().SetInt("coins", 1);
    StepSeconds(1);
    EXPECT_EQ(StoredCoins(), 1);

    Base::Owner listener;
    // The value is set inside the pause callback itself, so the save must come after the listeners
    // have run.
    listener.Follow(Host().OnPauseChange, [&] { Host().Preferences().SetInt("coins", 2); });
    Host().SetPaused(true);
    EXPECT_EQ(StoredCoins(), 2);

    int quits = 0;
    listener.Follow(Host().OnQuit, [&] { Host().Preferences().SetInt("coins", 3 + quits++); });
    Engine::Host::QuitOnSignals();
    std::raise(SIGTERM);
    std::signal(SIGINT, SIG_DFL);
    // A second frame gives a repeated quit the chance to show: it would raise quits to 2 and store
    // 4 instead of 3.
    StepFrames(2);
    EXPECT_TRUE(Host().HasQuit());
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(StoredCoins(), 3);
}

TEST_F(HostTest, DamagedPreferencesAreSetAside) {
    int count = 0;
    // In turn: an entry without the end line that the next sample has, a value that is no number,
    // an entry of another kind, and an empty file. The data folder survives each restart, so the
    // files set aside pile up as damaged-1 to damaged-4.
    for (const char* content : {"int coins 5\n", "int coins five\nend\n", "text name friend\n", ""}) {
        Base::ReplaceFile(PreferencesFile(), content);
        Restart();
        Host().Preferences().SetInt("coins", 9);
        EXPECT_TRUE(Host().Preferences().Save());
        EXPECT_EQ(Base::ReadFile(PreferencesFile().string() + ".damaged-" + std::to_string(++count)), content);
    }
}

TEST_F(HostTest, AnythingButARegularFileOfBoundedSizeIsSetAsideUnread) {
    namespace fs = std::filesystem;
    for (const Testing::OddFile& odd : Testing::OddFiles()) {
        SCOPED_TRACE(odd.Name);
        Host().Preferences().SetInt("coins", 9);
        ASSERT_TRUE(Host().Preferences().Save());
        fs::remove(PreferencesFile());
        odd.Make(PreferencesFile(), Preferences::MaxFileBytes);
        // Asks for the type of the entry itself; following a symbolic link would report its target
        // instead.
        const fs::file_type made = fs::symlink_status(PreferencesFile()).type();

        Restart();
        EXPECT_FALSE(Host().Preferences().HasKey("coins"));
        const fs::path aside = PreferencesFile().string() + ".damaged-1";
        EXPECT_EQ(fs::symlink_status(aside).type(), made);
        Host().Preferences().SetInt("coins", 4);
        EXPECT_TRUE(Host().Preferences().Save());
        EXPECT_EQ(StoredCoins(), 4);
        // Frees the name, so that the next odd file becomes damaged-1 again. It may be a folder,
        // hence remove_all.
        fs::remove_all(aside);
    }
}

TEST_F(HostTest, AnythingButARegularFileWhereSavingWritesFirstIsSetAside) {
    namespace fs = std::filesystem;
    const fs::path temporary = Base::TemporaryFileOf(PreferencesFile());
    int coins = 0;
    for (const Testing::OddFile& odd : Testing::OddFiles()) {
        SCOPED_TRACE(odd.Name);
        // Made while the game runs, so that no look at the start could find it.
        odd.Make(temporary, Preferences::MaxFileBytes);
        const fs::file_type made = fs::symlink_status(temporary).type();
        Host().Preferences().SetInt("coins", ++coins);
        EXPECT_TRUE(Host().Preferences().Save());
        EXPECT_EQ(StoredCoins(), coins);
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        // A regular file, as a save cut short leaves it, is simply written over.
        const fs::path aside = temporary.string() + ".damaged-1";
        EXPECT_EQ(fs::symlink_status(aside).type(), made == fs::file_type::regular ? fs::file_type::not_found : made);
        fs::remove_all(aside);
    }
}

TEST_F(HostTest, DataFolderInUseIsRefused) {
    // The fixture's running host already holds this folder.
    EXPECT_THAT([&] { DataFolder second(Host().DataPath()); },
                testing::ThrowsMessage<Base::Exception>(HasSubstr("in use")));
}

TEST_F(HostTest, StallIsShortenedInGameTimeOnly) {
    Time().SetScale(0.5f);
    StepFrame(6);
    EXPECT_FLOAT_EQ(Time().UnscaledDelta(), 6);
    // The six seconds are first cut to LongestStep and then scaled by 0.5, while the unscaled
    // delta keeps them whole.
    EXPECT_FLOAT_EQ(Time().Delta(), FrameClock::LongestStep / 2);
}

TEST(ScreenTest, TheGameAreaKeepsToItsShapesInTheMiddleOfTheScreen) {
    const struct {
        int Width;
        int Height;
        Rect Area;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},    {720, 960, {0, 0, 720, 960}},
        {450, 1050, {0, 0, 450, 1050}},  {1280, 720, {370, 0, 540, 720}},
        {1281, 720, {370, 0, 540, 720}}, {2560, 1080, {875, 0, 810, 1080}},
        {400, 1200, {0, 133, 400, 933}}, {1, 1, {0, 0, 1, 1}},
    };
    for (const auto& [width, height, area] : cases) {
        const Screen screen{.Width = width, .Height = height, .NarrowestAspect = 9.0f / 21, .WidestAspect = 0.75f};
        EXPECT_EQ(screen.GameArea(), area) << width << " x " << height;
    }
    // Without aspect limits the game fills the screen.
    EXPECT_EQ((Screen{.Width = 2560, .Height = 1080}.GameArea()), (Rect{0, 0, 2560, 1080}));
}

TEST(SystemUrlOpenerTest, RefusesWhatIsNoWebOrMailLink) {
    const Testing::TempFolder folder;
    std::filesystem::create_symlink("/bin/true", folder.Path() / "xdg-open");
    // Copied into a string, since setenv may invalidate the pointer that getenv returns.
    const std::string path = std::getenv("PATH");
    setenv("PATH", folder.Path().c_str(), 1);

    SystemUrlOpener open;
    EXPECT_TRUE(open("https://example.invalid/?a=1&b=2"));
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/true", ""}) EXPECT_FALSE(open(url)) << url;
    setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace Engine
