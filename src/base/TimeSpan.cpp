#include "base/TimeSpan.h"

#include "base/Format.h"

namespace Base {

std::string TimeSpan::ToString() const {
    if (_ticks < 0) return "-" + (-*this).ToString();
    const std::int64_t fraction = _ticks % TicksPerSecond;
    return Format("{0}{1:D2}:{2:D2}:{3:D2}{4}", Days() > 0 ? Format("{0}.", Days()) : "", Hours(), Minutes(), Seconds(),
                  fraction > 0 ? Format(".{0:D7}", fraction) : "");
}

}  // namespace Base
