#include "tracking/model/LegacyCall.h"

#include "tracking/model/calls/MessageCalls.h"

namespace Korvane::Kdk::Services::Track {

bool LegacyCall::HasPlayerRole() const {
    return As<MessageArgs>() || As<MessageClickArgs>();
}

bool LegacyCall::FillPlayerRole(std::optional<Common::Pid> player) {
    std::optional<Common::Pid>* role = nullptr;
    if (auto* message = std::any_cast<MessageArgs>(&_arguments)) role = &message->FromPlayerId;
    if (auto* click = std::any_cast<MessageClickArgs>(&_arguments)) role = &click->TargetPlayerId;
    if (!role) return true;
    if (!*role) *role = player;
    return role->has_value();
}

}  // namespace Korvane::Kdk::Services::Track
