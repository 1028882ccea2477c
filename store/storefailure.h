// The failures of the best-score table: a score text that is not a number, a store that fails.
#pragma once

#include "game/error.h"

namespace plimso {

// A score text in the table that is not a decimal whole number within 32 bits.
class ScoreError : public Error {
public:
    using Error::Error;
};

// The settings store could not be read, written or kept aside, or holds a value that is not text.
class StoreError : public Error {
public:
    using Error::Error;
};

} // namespace plimso
