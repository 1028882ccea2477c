// The best score of each pattern and word length, and the per-user store that keeps it.
#pragma once

#include "game/gamesettings.h"
#include "game/gamestate.h"
#include "scores/scoreerrors.h"
#include "scores/valuenames.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QSettings;

namespace plimso {

// Both texts are kept exactly as read or typed: a score stored as "007" shows as "007" and
// counts as 7.
struct BestScoreEntry {
    QString Name;
    QString Score;
    friend bool operator==(const BestScoreEntry &, const BestScoreEntry &) = default;
};

// The fifteen best scores in memory and their lasting copy in the store. Every change goes to
// both, so after each operation they agree (apart from values missing from the store, which
// read as "0").
//
// The store holds thirty text values ("Name4", "Score4", ... "ScoreBox7") at the top level of
// the settings of organisation "Kestrane", application "Plimso": on Windows directly in the
// registry key HKEY_CURRENT_USER\Software\Kestrane\Plimso, on Linux in the [General] section
// of $XDG_CONFIG_HOME/Kestrane/Plimso.conf (~/.config by default).
//
// Failures are thrown: ScoreError for a score text that is not a 32-bit decimal whole number,
// StoreError for a store that cannot be written or holds a value that is not text. Whatever an
// operation did before the failure stays done.
class BestScoreTable {
public:
    // The player's own store.
    BestScoreTable();
    // A store in the INI file at iniFilePath, laid out as the player's own store is on Linux.
    explicit BestScoreTable(QString iniFilePath);
    ~BestScoreTable();

    BestScoreTable(const BestScoreTable &) = delete;
    BestScoreTable &operator=(const BestScoreTable &) = delete;

    // The file or registry key of the store, as messages name it.
    QString storeLocation() const;

    // Fills the table from the store and writes the defaults where the store is new, or lacks
    // the six- and seven-letter entries. A store file that cannot be read is moved aside, never
    // overwritten, and the load goes on as with an empty store; the result then tells the
    // player where the old file was kept.
    std::optional<QString> LoadBestScores();

    // Nothing for a pattern and word length outside the table.
    std::optional<BestScoreEntry> BestScoreFor(Pattern pattern, int wordLength) const;

    // True only when score is strictly lower than the entry's; a tie keeps the earlier holder.
    bool IsNewBest(Pattern pattern, int wordLength, std::int32_t score) const;

    // Writes the name unchanged and the score without leading zeros, to the store first and
    // then to memory, so a failed write leaves the entry as it was.
    void RecordBestScore(Pattern pattern, int wordLength, const QString &name, std::int32_t score);

    // Sets every entry to "Kestrane" and "25", in memory first and then in the store.
    void ResetBestScores();

    // Asks the best meter for 4 percent per word of the settings' best score; a pair outside
    // the table leaves it. Fits StartNewGame's BestMeterUpdate through std::bind_front.
    void UpdateBestMeter(const GameSettings &settings, GameState &state) const;

private:
    using Values = std::vector<std::pair<QString, QString>>;

    std::unique_ptr<QSettings> openStore() const;
    void writeValues(const Values &values) const;
    std::int32_t scoreNumber(int index) const;
    void setEntryText(const ScoreValue &value, const QString &text);

    QString m_iniFilePath; // empty for the player's own store
    std::array<BestScoreEntry, BestScoreEntryCount> m_entries;
};

} // namespace plimso
