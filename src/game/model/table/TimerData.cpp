/*
 * Counts a turn's time down by the deltas passed to Tick and gives the rest as a share of the
 * whole. Tick neither looks at the active flag nor clears it at zero.
 */
#include "game/model/table/TimerData.h"

#include <algorithm>

namespace Skerrow::Game::Models::Data {

void TimerData::SetActive(bool active) {
    _active = active;
    OnActiveChanged.Raise(active);
}

void TimerData::StartTimer(Base::TimeSpan timeoutTime, Base::TimeSpan totalTime) {
    TimeoutTime = timeoutTime;
    TotalTime = totalTime;
    // Comes last, so that listeners of OnActiveChanged find both times already set.
    SetActive(true);
}

void TimerData::Tick(Base::TimeSpan delta) {
    TimeoutTime = TimeoutTime - delta;
}

float TimerData::RemainingTimeNormalized() const {
    // Avoids a division by zero before a total has been set.
    if (TotalTime == Base::TimeSpan()) return 0.0f;
    const float share = static_cast<float>(TimeoutTime.TotalSeconds()) / static_cast<float>(TotalTime.TotalSeconds());
    // With a total of 30 seconds, 45 left gives 1.5 and is cut to 1, while -3 gives -0.1 and is
    // cut to 0.
    return std::clamp(share, 0.0f, 1.0f);
}

}  // namespace Skerrow::Game::Models::Data
