#pragma once

#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Numbers.h"
#include "game/model/Forward.h"

namespace Skerrow::Game::Models::Data {

NAMED_ENUM(StartupReason, None, MerrinsGift);

/// Why the application was started.
struct StartupData {
    Data::StartupReason StartupReason = Data::StartupReason::None;

    void Fill(Data::StartupReason reason) { StartupReason = reason; }
};

/// A reason travels inside a notification as its number.
namespace StartupReasonUtils {

inline std::string ToSerializableString(StartupReason reason) {
    return std::to_string(static_cast<int>(reason));
}

inline StartupReason FromString(std::string_view text) {
    return static_cast<StartupReason>(Base::ParseNumber<int>(text).value_or(0));
}

}  // namespace StartupReasonUtils

}  // namespace Skerrow::Game::Models::Data
