// The best score of each pattern and word length, and the per-user store that keeps it.
#pragma once

#include "game/gamesettings.h"
#include "game/gamestate.h"
#include "store/storefailure.h"
#include "store/storefile.h"
#include "store/valuenames.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace plimso {

// Both texts are kept exactly as read or typed: a score stored as "007" shows as "007" and
// counts as 7.
struct BestScoreEntry {
    QString Name;
    QString Score;
    friend bool operator==(const BestScoreEntry &, const BestScoreEntry &) = default;
};

// What the save of a new best came to.
struct RecordOutcome {
    // False when the store held an equal or better score for the entry by the moment of saving
    // (another running copy recorded it meanwhile): the table's entry then shows that score and
    // the name it was made under.
    bool Recorded = false;
    // For the player: the store file was not one this game can use and has been kept aside.
    std::optional<QString> Notice;
};

// The fifteen best scores in memory and their lasting copy in the store. Every change is made
// to the store first, under its lock and against what the store holds at that moment, and the
// table then takes what the store holds; so after each operation they agree (apart from values
// missing from the store, which read as "0"), even with other copies of the game running.
//
// The store holds thirty text values ("Name4", "Score4", ... "ScoreBox7") in the [General]
// section of the settings file of organisation "Kestrane", application "Plimso": the file
// $XDG_CONFIG_HOME/Kestrane/Plimso.conf (~/.config by default), where the Qt settings classes
// keep it on Linux and in their format, but read and written by StoreFile so that saves are
// locked, whole and never queued.
//
// Every stored value reads as the text the file holds. Failures are thrown: ScoreError for a
// score text that is not a 32-bit decimal whole number, StoreError for a store that cannot be
// read or written. A failed write changes neither the store nor the table.
class BestScoreTable {
public:
    // The player's own store, wherever the Qt settings classes place it when the table is made.
    BestScoreTable();
    // A store in the INI file at iniFilePath, laid out as the player's own store is on Linux.
    explicit BestScoreTable(QString iniFilePath);
    ~BestScoreTable();

    BestScoreTable(const BestScoreTable &) = delete;
    BestScoreTable &operator=(const BestScoreTable &) = delete;

    // The file of the store, as messages name it.
    const QString &storeLocation() const;

    // Fills the table from the store and writes the defaults where the store is new, or those
    // of the six- and seven-letter entries that it lacks where it has no "Name46". Whatever
    // else a settings file holds is kept. A store file that is not a settings file at all (not
    // text, or lines that are none of settings, section headers and comments, or 16 MiB and
    // more) is moved aside, never overwritten, and the load goes on as with an empty store; the
    // result then tells the player where the old file was kept (and so does the failure, should
    // the save then fail). The save operations below do the same should such a file appear
    // later. A store that links out of its folder to a file that is not a best-score file
    // leaves that file alone: the table takes the defaults, the result says why, and every save
    // fails saying so until the link is mended. The result also tells of a save that the disk
    // did not confirm. New files that killed saves left behind are removed first.
    std::optional<QString> LoadBestScores();

    // Fills the table as LoadBestScores would, defaults included, but writes nothing and
    // moves nothing aside: a window can show the best scores at once and leave the load, with
    // its writing, until it is on the screen. A store that cannot be read leaves every value
    // missing, as the load does. Save only after the load: before it, a value the store lacks
    // reads as 0 when saving, which no score beats.
    void ReadBestScores();

    // Nothing for a pattern and word length outside the table.
    std::optional<BestScoreEntry> BestScoreFor(Pattern pattern, int wordLength) const;

    // True only when score is strictly lower than the entry's; a tie keeps the earlier holder.
    bool IsNewBest(Pattern pattern, int wordLength, std::int32_t score) const;

    // Writes the name unchanged and the score without leading zeros, unless the store holds an
    // equal or better score by then (another copy may have written it); the table then takes
    // what the store holds.
    RecordOutcome RecordBestScore(Pattern pattern, int wordLength, const QString &name,
                                  std::int32_t score);

    // Sets every entry to "Kestrane" and "25", in the store and then in memory.
    std::optional<QString> ResetBestScores();

    // Asks the best meter for 4 percent per word of the settings' best score; a pair outside
    // the table leaves it. Fits StartNewGame's BestMeterUpdate through std::bind_front.
    void UpdateBestMeter(const GameSettings &settings, GameState &state) const;

private:
    std::int32_t scoreNumber(int index) const;
    // Every entry from the stored values, "0" for those missing.
    void takeValues(const StoreFile::Values &values);
    StoreFile::Values tableValues() const;
    // Under the lock: reads the store afresh (fallback stands in for a missing file or one kept
    // aside), lets change alter the values, writes them if needed and returns them.
    StoreFile::Values updateStore(const StoreFile &file, const StoreFile::Values &fallback,
                                  const std::function<bool(StoreFile::Values &)> &change,
                                  StoreReports &notices) const;

    // Worked out once: asking the settings classes for it reads a file.
    QString m_storePath;
    std::array<BestScoreEntry, BestScoreEntryCount> m_entries;
};

} // namespace plimso
