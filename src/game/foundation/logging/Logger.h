#pragma once

#include <functional>
#include <string>

#include "base/Subscription.h"
#include "game/foundation/Namespaces.h"

/// The game's log, kept in files in the data folder. Any thread may use it; it does nothing until it is initialised.
namespace Skerrow::Systems::Logging::Logger {

/// For the main thread, once there is a host. Does nothing when the logger is already running.
void Initialize();
/// Writes what is still buffered and stops the logger, which can then be initialised anew.
void Shutdown();

void Info(const std::string& message);
void Warn(const std::string& message);
void Error(const std::string& message);
/// Never reaches a file, only the console when console logs are on.
void Debug(const std::string& message);

/// Writes what is buffered now, instead of within a second.
void Flush();

/// The text of all log files, oldest first.
std::string ReadLogs();

/// The action gets the bare text of each info message, on the thread that logs it.
Base::Subscription SubscribeToInfoLog(std::function<void(const std::string&)> logAction);

}  // namespace Skerrow::Systems::Logging::Logger
