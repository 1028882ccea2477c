// What went wrong with the best scores, as data: which failure, on which file, which value.
// StoreMessages words each for the player.
#pragma once

#include "game/error.h"
#include "game/facts.h"

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace plimso {

// Why the best-score file, its folder or its lock could not be read, written or used.
enum class StoreReason {
    None,        // nothing is wrong
    SystemError, // a call to the system failed with the error Number, on the file Path
    CannotBeRead,
    NotAPlainFile,
    LinkToOtherFile, // the store links out of its folder to Path, which is not a best-score file
    FarTooLarge,     // Number: its size in MiB
    KeepsGrowing,
    NotText,
    UnclosedSectionHeader,
    NotASetting,         // a line that is neither a setting, a section header nor a comment
    FolderCannotBeMade,  // the folder Path
    FileInPlaceOfFolder, // the folder Path cannot be made, as a file stands in its way
    // What stands at the lock's name, Path, can never be a lock.
    LockIsAFolder,
    LockIsALink,
    LockIsAPipe,
    LockIsNotAFile,
    LockLeftBehind,  // the lock file Path of a stopped copy cannot be removed: the error Number
    LockHeldTooLong, // by another copy, for more than Number seconds
    ChangedWhileSaving,
    FileReadOnly,
    OtherUsersFile,
};

struct StoreProblem {
    StoreProblem() = default;
    StoreProblem(StoreReason reason, QString path = {}, qint64 number = 0)
        : Reason(reason)
        , Path(std::move(path))
        , Number(number) {}

    StoreReason Reason = StoreReason::None;
    QString Path;
    qint64 Number = 0;
    friend bool operator==(const StoreProblem &, const StoreProblem &) = default;
};

// What became of a load, a save or a reset that the player is told of.
struct StoreReport {
    enum class Kind {
        // The operation went on.
        KeptAside,       // File was no settings file: moved to Aside, the defaults start again
        LeftAlone,       // File links to another program's file: the defaults, and no save
        SaveUnconfirmed, // saved to File, but the disk did not confirm it
        // Nothing was saved.
        NotSaved,
        SavingRefused, // File links to another program's file, which no save touches
        NotKeptAside,  // File is no settings file, and could not be moved to Aside either
    };
    StoreReport(Kind what, QString file, StoreProblem problem, QString aside = {})
        : What(what)
        , File(std::move(file))
        , Problem(std::move(problem))
        , Aside(std::move(aside)) {}

    Kind What;
    QString File; // the store, as the player knows it
    StoreProblem Problem;
    QString Aside;
};

// In the order they happened.
using StoreReports = std::vector<StoreReport>;

// A score text in the table that is not a decimal whole number within 32 bits: the score value
// of the pattern and word length, which holds Text.
struct ScoreFailure {
    Pattern GamePattern = Pattern::FourCorners;
    int WordLength = 0;
    QString Text;
    bool TooLarge = false; // a whole number, only beyond 32 bits
};

class ScoreError : public Error {
public:
    explicit ScoreError(ScoreFailure failure);
    const ScoreFailure &failure() const { return m_failure; }

private:
    ScoreFailure m_failure;
};

// The store could not be read, written or kept aside. Its reports end with the failure, after
// what the player was to be told before it (where the old file was kept, say).
class StoreError : public Error {
public:
    explicit StoreError(StoreReports reports);
    explicit StoreError(StoreReport report)
        : StoreError(StoreReports{std::move(report)}) {}
    const StoreReports &reports() const { return m_reports; }

private:
    StoreReports m_reports;
};

} // namespace plimso
