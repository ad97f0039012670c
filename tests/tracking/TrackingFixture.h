#pragma once

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Owner.h"
#include "core/preferences/InMemoryPreferences.h"
#include "support/runtime/ServiceStack.h"
#include "tracking/batched/TrackPackage.h"
#include "tracking/model/TrackCallFactoryBase.h"
#include "tracking/model/TrackEvent.h"

namespace Korvane::Kdk::Services::Track {

/// A record as the server got it.
struct SentRecord {
    std::string Text(std::string_view key) const;

    std::string Stamp;  ///< "uuid/index".
    Base::Dictionary Members;
};

/// The real package over real files and a loopback server. Its batchers are paused, so a test says when they send.
class TrackingFixture : public testing::Test, public Testing::ServiceFixture {
protected:
    static constexpr const char* AllTaken = R"({"batches":1})";

    TrackingFixture();

    /// Builds the package, in place of the one before.
    void Open(Common::ServicesCommonPackageBase& services);

    /// Logs in, and builds the package with the report of its cold load already out of the way.
    void OpenLoggedIn();

    /// Builds the package again and lets it load its files.
    void Reopen();

    BatchedTrackServiceBase& Service() { return *Package->BatchedService(); }
    TrackServiceBase& Raw() { return *Package->RawService(); }

    void SetOnline(bool online);
    void LogCounts(int first, int last);

    /// Lets the queues' files catch up, and hears what they have to say: the old files have all come back after it.
    /// Throws when the file threads and the main thread never stop handing each other work.
    void SettleFiles();

    void AwaitRequests();

    /// Sends a batch of each priority that has one, and waits for the answers. False if there was none.
    bool Flush();
    void FlushAll();

    /// The records that have arrived since the last call.
    std::vector<SentRecord> TakeRecords();

    /// The values of those that `LogCounts` made.
    std::vector<int> TakeCounts();
    static std::vector<int> Numbers(int first, int last);

    Testing::TempFolder Folder;
    Core::Util::InMemoryPreferences Prefs;
    TrackSettings::Builder Settings;
    std::optional<TrackPackage> Package;
    std::vector<bool> Flushes;
    std::vector<TrackCallDroppedEventArgs> Drops;
    Base::Owner Ties;

private:
    std::size_t _requestsTaken = 0;
    int _requestsOpen = 0;
};

}  // namespace Korvane::Kdk::Services::Track
