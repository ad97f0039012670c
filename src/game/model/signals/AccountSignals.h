/*
 * Plain messages for the bus: the requests carry a text or a form, and each response carries one
 * flag that starts as false, so a response reads as failed until success is set.
 */
#pragma once

#include <string>

#include "game/foundation/forms/Form.h"
#include "game/model/app/FormParameters.h"

// The nickname and feedback.

namespace Skerrow::Game::Models::Signals {

struct OpenNicknameViewSignal {};

}  // namespace Skerrow::Game::Models::Signals

namespace Skerrow::Game::Views::Signals {

struct NicknameChangeRequestSignal {
    std::string Nickname;
};

struct NicknameChangeResponseSignal {
    bool Success = false;
};

struct FeedbackSignal {
    Form<FeedbackParameter> FeedbackForm;
};

struct FeedbackResponseSignal {
    bool Successful = false;
};

}  // namespace Skerrow::Game::Views::Signals
