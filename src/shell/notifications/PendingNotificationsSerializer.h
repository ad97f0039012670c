#pragma once

#include <filesystem>
#include <vector>

#include "shell/notifications/PendingNotification.h"

namespace Skerrow::Game::Notifications {

/// Keeps notifications while the application is away.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    /// Each must have a delivery time.
    virtual void Serialize(const std::vector<GameNotification>& notifications) = 0;
    virtual std::vector<GameNotification> Deserialize() = 0;
};

/// Keeps them in a binary file, without their icons and intent. Failures are logged, and of a file that is cut short
/// the whole records are read.
class FileNotificationsSerializer final : public IPendingNotificationsSerializer {
public:
    /// Far above what the game schedules; a longer file is set aside unread.
    static constexpr std::size_t MaxFileBytes = 1024 * 1024;

    explicit FileNotificationsSerializer(std::filesystem::path file) : _file(std::move(file)) {}

    void Serialize(const std::vector<GameNotification>& notifications) override;
    std::vector<GameNotification> Deserialize() override;

private:
    std::filesystem::path _file;
};

}  // namespace Skerrow::Game::Notifications
