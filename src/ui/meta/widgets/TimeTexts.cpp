/*
 * Writes spans of time as clock faces, expiry notes and ages. The clock forms clamp a negative
 * span to zero before they split it, while the two worded forms raise their minutes to at least
 * one instead.
 */
#include "ui/meta/widgets/TimeTexts.h"

#include <algorithm>

#include "base/Format.h"

namespace Skerrow::Game::Views::TimeTexts {
namespace {

Base::TimeSpan NotNegative(Base::TimeSpan span) {
    return std::max(span, Base::TimeSpan::Zero());
}

int WholeHours(Base::TimeSpan span) {
    // Folds days into hours: 1 day and 2 hours give 26.
    return span.Days() * 24 + span.Hours();
}

}  // namespace

std::string WithHours(Base::TimeSpan remaining) {
    const Base::TimeSpan span = NotNegative(remaining);
    return Base::Format("{0}:{1:D2}:{2:D2}", WholeHours(span), span.Minutes(), span.Seconds());
}

std::string WithHoursIfAny(Base::TimeSpan remaining) {
    return WholeHours(remaining) > 0 ? WithHours(remaining) : InMinutes(remaining);
}

std::string InMinutes(Base::TimeSpan remaining) {
    const Base::TimeSpan span = NotNegative(remaining);
    // Counts total minutes from the ticks rather than the minutes field, so 1:05:09 keeps its hour
    // and reads 65:09.
    return Base::Format("{0:D2}:{1:D2}", span.Ticks() / Base::TimeSpan::TicksPerMinute, span.Seconds());
}

std::string ExpiresIn(Base::TimeSpan remaining) {
    const int hours = WholeHours(remaining);
    if (hours > 0) return Base::Format("EXPIRES IN {0}H {1}MIN", hours, remaining.Minutes());
    return Base::Format("EXPIRES IN {0}MIN", std::max(remaining.Minutes(), 1));
}

std::string Ago(Base::TimeSpan age) {
    std::string text;
    if (age.Days() > 0) text += Base::Format("{0}D ", age.Days());
    if (age.Hours() > 0) text += Base::Format("{0}H ", age.Hours());
    // Minutes appear only when there are neither days nor hours, so 2 days and 30 minutes read "2D
    // AGO".
    if (text.empty()) text = Base::Format("{0}M ", std::max(age.Minutes(), 1));
    return text + "AGO";
}

}  // namespace Skerrow::Game::Views::TimeTexts
