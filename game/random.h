// The game's one pseudo-random generator, the same sequence on every platform for one seed.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace plimso {

class Random {
public:
    void seed(std::uint32_t value) { m_engine.seed(value); }

    // A uniformly distributed integer from 0 to bound - 1. Draws by rejection rather than
    // through std::uniform_int_distribution, whose algorithm differs between libraries.
    int below(int bound);

private:
    std::mt19937 m_engine;
};

// The time of day in milliseconds since midnight, UTC; tests pass a fixed one.
using Clock = std::function<int()>;

Clock systemClock();

} // namespace plimso
