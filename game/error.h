// The one error type of ours: a failure the player is told of, after which play goes on.
#pragma once

#include <QString>

#include <stdexcept>

namespace plimso {

// Thrown for what can go wrong outside the program's control: a store that fails, a stored
// score that is not a number. Only this type is caught at a handler's boundary and shown;
// any other exception is a bug.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString()) {}
};

} // namespace plimso
