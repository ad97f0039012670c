#pragma once

#include <any>
#include <utility>

#include "runtime/services/Identifiers.h"
#include "tracking/model/TrackApi.h"

namespace Korvane::Kdk::Services::Track {

/// The arguments of a legacy call of any kind, together with the row that knows how to write them.
class LegacyCall {
public:
    template <class Args>
    requires requires { Args::Api; }
    LegacyCall(Args arguments) : _api(&Args::Api), _arguments(std::move(arguments)) {}

    const TrackApi& Api() const { return *_api; }

    /// Appends the call's members. False, with nothing written, when its arguments are refused.
    bool Write(JsonFragment& json) const { return _api->Write(json, _arguments); }

    /// The arguments if they are of that kind, else null.
    template <class Args>
    const Args* As() const {
        return std::any_cast<Args>(&_arguments);
    }

    /// A message or a click on one, which names the player in a member of its own unless the caller has.
    bool HasPlayerRole() const;

    /// False if the call has such a role, and it is still empty.
    bool FillPlayerRole(std::optional<Common::Pid> player);

private:
    const TrackApi* _api;
    std::any _arguments;
};

}  // namespace Korvane::Kdk::Services::Track
