#include "random.h"

#include <QDateTime>

#include <limits>
#include <stdexcept>

namespace plimso {

int Random::below(int bound) {
    if (bound <= 0)
        throw std::invalid_argument("Random::below needs a positive bound");
    const auto range = static_cast<std::uint64_t>(std::numeric_limits<std::uint32_t>::max()) + 1;
    const auto n = static_cast<std::uint64_t>(bound);
    // The largest multiple of n that fits: values at or above it would favour small results.
    const std::uint64_t limit = range - range % n;
    std::uint64_t value = 0;
    do {
        value = m_engine();
    } while (value >= limit);
    return static_cast<int>(value % n);
}

Clock systemClock() {
    return [] { return QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay(); };
}

} // namespace plimso
