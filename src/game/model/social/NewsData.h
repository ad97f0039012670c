#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/Clock.h"
#include "base/Enum.h"
#include "game/model/user/UserData.h"

namespace Skerrow::Game::Models::News {

NAMED_ENUM(NewsType, Attack, Revenge, Raid, InviteReward);

/// Something that another player did to, or for, the local player.
struct NewsEntry {
    NewsEntry(const Models::UserData& userData, std::string text, News::NewsType newsType, Base::TimeSpan timeSince,
              bool read)
        : UserData(userData),
          Text(std::move(text)),
          Date(Base::Clock::Now() - timeSince),
          Read(read),
          NewsType(newsType) {}

    Models::UserData UserData;
    std::string Text;
    Base::DateTime Date;
    bool Read;
    News::NewsType NewsType;
};

/// The news feed.
struct NewsData {
    std::vector<NewsEntry> NewsEntries;
    /// The news have been asked for since the connection was made.
    bool ShownThisSession = false;

    bool HasUnread() const { return !std::ranges::all_of(NewsEntries, &NewsEntry::Read); }
};

}  // namespace Skerrow::Game::Models::News
