// The failures of the best-score table: a score text that is not a number, a store that fails.
#pragma once

#include <QString>

#include <stdexcept>

namespace plimso {

// A score text in the table that is not a decimal whole number within 32 bits.
class ScoreError : public std::runtime_error {
public:
    explicit ScoreError(const QString &message)
        : std::runtime_error(message.toStdString()) {}
};

// The settings store could not be read, written or kept aside, or holds a value that is not text.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const QString &message)
        : std::runtime_error(message.toStdString()) {}
};

} // namespace plimso
