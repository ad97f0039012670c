/*
 * Tests the reminders in the running shell, and below that the notifications manager and its file
 * by themselves. The shell tests set up a player, take focus away and pause, then read what the
 * desktop notification center has scheduled. The manager tests use a center of their own and move
 * the clock by hand, since due times, expiry and the handover on losing focus all depend on it.
 * The last tests fix the bytes of the saved file and what becomes of files that cannot be read.
 */
#include "base/Clock.h"
#include "base/Files.h"
#include "game/model/app/SettingsData.h"
#include "game/model/app/StartupData.h"
#include "localserver/content/Economy.h"
#include "platform/notifications/DesktopNotificationCenter.h"
#include "shell/ShellFixture.h"
#include "shell/notifications/GameNotificationsManager.h"
#include "support/base/OddFiles.h"

namespace Skerrow::Game::Notifications {
namespace {

using namespace testing;
using namespace std::string_literals;
using Base::TimeSpan;
using Platform::DesktopNotificationCenter;

struct ReminderTest : ShellFixture {
    /// In how many minutes each channel's notification is due.
    std::map<std::string, int> Due() {
        std::map<std::string, int> due;
        for (const auto& [id, notification] : Resolve<DesktopNotificationCenter>().Scheduled) {
            // Rounded, because a little time may pass between scheduling and this reading.
            const int minutes = Base::RoundToInt((*notification.DeliveryTime - Base::Clock::Now()).TotalMinutes());
            // A channel may have one notification at most, since a second would be lost in the map
            // unnoticed.
            EXPECT_TRUE(due.emplace(notification.Group, minutes).second) << notification.Group << " came twice";
        }
        return due;
    }

    void Leave() {
        Host().SetFocus(false);
        Host().SetPaused(true);
    }

    // Undoes Leave in the reverse order, so focus comes back last.
    void Return() {
        Host().SetPaused(false);
        Host().SetFocus(true);
    }
};

TEST_F(ReminderTest, PausingSchedulesThemAndFocusCancelsThem) {
    StartAsReturningPlayer([](LocalServer::Player& player) {
        // Seven starts and three revenges leave both short of the full amounts used in the next
        // test, so each gets a reminder. The coins exactly cover the repair in slot 1, which is
        // enough for "Build".
        player.Starts.Amount = 7;
        player.Revenges.Amount = 3;
        player.GiftReadyAt = LocalServer::Now() + std::chrono::minutes(90);
        player.MoveToIsland(0, {1, -2});
        player.Coins = LocalServer::Economy::RepairPrice(0, 1);
    });
    Leave();
    // The map is sorted by channel, so this is alphabetical order and not the order in which they
    // are due.
    const auto all = ElementsAre(Pair("Build", 10), Pair("MerrinsGift", 90), Pair("Revenge", 120), Pair("Start", 15));
    EXPECT_THAT(Due(), all);
    Return();
    EXPECT_THAT(Due(), IsEmpty());

    // Quitting after the pause must leave the reminders in place, as they are meant for the time
    // when the program is closed.
    Leave();
    Host().RequestQuit();
    StepFrame();
    EXPECT_THAT(Due(), all);
}

TEST_F(ReminderTest, APlayerWithNothingToWaitForIsOnlyWarnedOfWaste) {
    StartAsReturningPlayer([](LocalServer::Player& player) {
        // Starts and revenges are full and no gift is being waited for. The coins are one short of
        // the first decor, so "Build" is left out as well.
        player.Starts.Amount = 10;
        player.Revenges.Amount = 5;
        player.GiftReadyAt = {};
        player.Coins = LocalServer::Economy::DecorPrice(0, 0) - 1;
    });
    Leave();
    EXPECT_THAT(Due(), ElementsAre(Pair("EnergyWaste", 60)));

    Return();
    Resolve<SettingsData>().SetNotificationsActive(false);
    Leave();
    EXPECT_THAT(Due(), IsEmpty());
}

TEST_F(ReminderTest, TheGiftsNotificationIsKnownAsTheReasonForTheStart) {
    LaunchAsReturningPlayer();
    // Set after the launch but before the loading has reached the common scene, so that the start
    // still reads it.
    Resolve<DesktopNotificationCenter>().LaunchIntentData = "1";
    WaitUntil([&] { return World().FindScene("Common"); });
    EXPECT_EQ(Resolve<StartupData>().StartupReason, StartupReason::MerrinsGift);

    // Nothing is known of the player yet, so there is nothing to remind of.
    Leave();
    EXPECT_THAT(Due(), IsEmpty());
}

struct NotificationsManagerTest : Test, Testing::HostFixture {
    void Begin(OperatingMode mode) {
        Manager.Mode = mode;
        Manager.Initialize(std::array{GameNotificationChannel{.Id = "First"}, GameNotificationChannel{.Id = "Second"}});
    }

    // Returns the pending entry, on which a test can still set Reschedule or read the id it was
    // given.
    PendingNotificationPtr Schedule(std::string title, double seconds) {
        GameNotification notification = Manager.CreateNotification();
        notification.Title = std::move(title);
        notification.DeliveryTime = Base::Clock::Now() + TimeSpan::FromSeconds(seconds);
        return Manager.ScheduleNotification(notification);
    }

    /// The titles that the system has, with their badges.
    std::map<std::string, std::optional<int>> Scheduled() {
        std::map<std::string, std::optional<int>> titles;
        for (const auto& [id, notification] : System.Scheduled) titles[notification.Title] = notification.BadgeNumber;
        return titles;
    }

    // Declared before Manager, which is constructed from it and must be destroyed first.
    DesktopNotificationCenter System;
    GameNotificationsManager Manager{System};
};

TEST_F(NotificationsManagerTest, IsInitializedExactlyOnce) {
    // Using the manager before it is initialized throws, just as initializing it again does.
    EXPECT_THROW(Manager.CancelAllNotifications(), Base::InvalidOperationException);
    Begin({});
    // A new notification starts out in the first of the channels given.
    EXPECT_EQ(Manager.CreateNotification().Group, "First");
    EXPECT_THROW(Begin({}), Base::InvalidOperationException);
}

TEST_F(NotificationsManagerTest, RemembersWhatIsStillToComeAndReportsItsDelivery) {
    Begin({});
    Schedule("Past", 10);
    const int id = Schedule("Future", 100)->Notification.Id.value();
    Host().SetFocus(false);
    Clock().AdvanceSeconds(50);
    Host().SetFocus(true);
    // Fifty seconds have passed, so the one due after ten is forgotten and the one due after a
    // hundred remains.
    ASSERT_EQ(Manager.PendingNotifications().size(), 1u);

    std::string delivered;
    const auto subscription =
        Manager.LocalNotificationDelivered.Subscribe([&](auto pending) { delivered = pending->Notification.Title; });
    System.Deliver(id);
    EXPECT_EQ(delivered, "Future");
    EXPECT_THAT(Manager.PendingNotifications(), IsEmpty());
}

TEST_F(NotificationsManagerTest, AQueueIsHandedOverInTheBackgroundAndComesBackIfMarked) {
    Begin({.Queue = true, .ClearOnForegrounding = true, .RescheduleAfterClearing = true});
    Schedule("Late", 200)->Reschedule = true;
    Schedule("Early", 100);
    Schedule("TooSoon", 6);
    Schedule("Expired", 4);

    std::string expired;
    const auto subscription =
        Manager.LocalNotificationExpired.Subscribe([&](auto pending) { expired += pending->Notification.Title; });
    Clock().AdvanceSeconds(5);
    // Five seconds in, only the one due after four has expired. Nothing is with the system yet,
    // because in this mode the manager keeps its queue until focus is lost.
    Manager.Tick();
    EXPECT_EQ(expired, "Expired");
    EXPECT_THAT(Scheduled(), IsEmpty());

    Host().SetFocus(false);
    // "TooSoon" has one second left and is not handed over. Badges count in order of delivery, so
    // "Early" gets 1 although "Late" was scheduled first.
    EXPECT_THAT(Scheduled(), ElementsAre(Pair("Early", 1), Pair("Late", 2)));
    Host().SetFocus(true);
    // Returning clears both, and only the one marked with Reschedule comes back.
    EXPECT_THAT(Scheduled(), ElementsAre(Key("Late")));
}

TEST_F(NotificationsManagerTest, TheFileHasItsFixedFormAndMayBeCutAnywhere) {
    const auto file = Host().DataPath() / "notifications.bin";
    FileNotificationsSerializer serializer(file);
    const std::string longBody(200, 'b');
    serializer.Serialize(
        {{.Title = "é", .DeliveryTime = Base::DateTime::FromTicks(1)},
         {.Id = 258, .Body = longBody, .Group = "G", .BadgeNumber = 3, .DeliveryTime = Base::DateTime()}});

    // The s suffix keeps the zero bytes inside the literals, where a plain string would end at the
    // first of them.
    const std::string header = "\0\2\0\0\0"s;
    const std::string first = "\0\2é\0\0\0\0\1\0\0\0\0\0\0\0"s;
    const std::string second = "\1\2\1\0\0\0\xC8\1"s + longBody + "\0\1G\1\3\0\0\0"s + std::string(8, '\0');
    const std::string bytes = header + first + second;
    EXPECT_EQ(Base::ReadFile(file), bytes);
    EXPECT_EQ(serializer.Deserialize().at(1).Body, longBody);

    // Entries that are complete before the cut survive. The header and the first entry take 21
    // bytes, so a cut at 18 gives nothing and one at 21 gives the first entry. The full length is
    // never reached, so the second is never read.
    for (std::size_t length = 0; length < bytes.size(); length += 3) {
        Base::OutputFile(file, Base::OutputFile::Mode::Truncate).Write(bytes.substr(0, length));
        EXPECT_EQ(serializer.Deserialize().size(), length < header.size() + first.size() ? 0u : 1u) << length;
    }
}

TEST_F(NotificationsManagerTest, AnythingButARegularFileOfBoundedSizeIsSetAsideUnread) {
    namespace fs = std::filesystem;
    const auto file = Host().DataPath() / "notifications.bin";
    FileNotificationsSerializer serializer(file);
    for (const Testing::OddFile& odd : Testing::OddFiles()) {
        SCOPED_TRACE(odd.Name);
        odd.Make(file, FileNotificationsSerializer::MaxFileBytes);
        EXPECT_THAT(serializer.Deserialize(), IsEmpty());
        // Asks about the entry itself without following it, so a link that leads nowhere also
        // counts as set aside.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file.string() + ".damaged-1")));

        serializer.Serialize({{.Title = "saved again", .DeliveryTime = Base::DateTime::FromTicks(1)}});
        ASSERT_THAT(serializer.Deserialize(), ElementsAre(Field(&GameNotification::Title, "saved again")));
        // What was set aside may be a directory, hence remove_all. It has to go so that the next
        // case gets the number 1 again.
        fs::remove_all(file.string() + ".damaged-1");
        fs::remove(file);
    }
}

TEST_F(NotificationsManagerTest, EachFileSetAsideKeepsItsOwnName) {
    namespace fs = std::filesystem;
    const auto file = Host().DataPath() / "notifications.bin";
    FileNotificationsSerializer serializer(file);
    // Two files too long to be read, told apart by their sizes.
    const std::uintmax_t sizes[] = {FileNotificationsSerializer::MaxFileBytes + 1,
                                    FileNotificationsSerializer::MaxFileBytes + 2};
    for (const std::uintmax_t size : sizes) {
        Base::ReplaceFile(file, std::string(size, 'x'));
        EXPECT_THAT(serializer.Deserialize(), IsEmpty());
    }
    // The second file finds the first name taken and moves on to the next number, so nothing set
    // aside earlier is overwritten.
    EXPECT_EQ(fs::file_size(file.string() + ".damaged-1"), sizes[0]);
    EXPECT_EQ(fs::file_size(file.string() + ".damaged-2"), sizes[1]);
}

}  // namespace
}  // namespace Skerrow::Game::Notifications
