#pragma once

#include <string>

#include "base/TimeSpan.h"

/// How the main screen writes spans of time. A countdown that has run out reads as zero, and days count as hours.

namespace Skerrow::Game::Views::TimeTexts {

/// "0:05:09".
std::string WithHours(Base::TimeSpan remaining);
/// "1:05:09", but "05:09" within the last hour.
std::string WithHoursIfAny(Base::TimeSpan remaining);
/// "65:09".
std::string InMinutes(Base::TimeSpan remaining);
/// "EXPIRES IN 1H 5MIN", and never less than a minute.
std::string ExpiresIn(Base::TimeSpan remaining);
/// "2D 3H AGO", and never less than a minute.
std::string Ago(Base::TimeSpan age);

}  // namespace Skerrow::Game::Views::TimeTexts
