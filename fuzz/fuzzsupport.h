// What the fuzz targets share: a fresh folder per input, files read and written whole, checks
// that stop the run with a message, and the bound on the time one input may take.
#pragma once

#include "store/valuenames.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <ctime>

namespace plimso::fuzz {

// Prints what went wrong and aborts, so that libFuzzer keeps the input as a finding and the
// replay stops with the input's name above it.
[[noreturn]] void fail(const QString &what);

// The message is built only when the check fails: the checks run on every input.
template <typename Message> void require(bool holds, Message &&what) {
    if (!holds)
        fail(what());
}

// A text as a failure message quotes it: escaped, and cut after a few hundred characters.
QString quoted(const QString &text);

// An empty folder of its own for one input, on a memory file system where there is one, removed
// with everything in it afterwards. Every input gets a new path, so that no cache keyed by the
// path (the Qt settings classes keep one) can hand in what an earlier input left.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    const QString &folder() const { return m_folder; }
    // "<folder>/Plimso.conf", named as the player's store is.
    QString storePath() const;

private:
    QString m_folder;
};

void writeFile(const QString &path, QByteArrayView bytes);
// Empty for a file that is not there.
QByteArray readFile(const QString &path);

// The longest any message that the game shows may be: it quotes at most a short piece of what
// the file holds.
inline constexpr qsizetype LongestMessage = 1000;

// Under libFuzzer, fails an input that takes more than this much processor time. The replay
// does not time: it must give the same result on any machine.
inline constexpr int LongestInputMs = 100;

class TimeLimit {
public:
    TimeLimit();
    ~TimeLimit();
    TimeLimit(const TimeLimit &) = delete;
    TimeLimit &operator=(const TimeLimit &) = delete;

private:
    std::timespec m_start{};
};

} // namespace plimso::fuzz
