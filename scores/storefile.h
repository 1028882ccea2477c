// The file that keeps the best scores: read whole, changed under a lock, replaced whole.
#pragma once

#include <QString>

#include <functional>
#include <map>

namespace plimso {

// The settings file of the best scores, in the INI layout that the Qt settings classes use on
// Linux, and shared with every other running copy of the game:
// - a save takes the lock file "<file>.lock" in the same way the Qt settings classes do, so a
//   copy that is saving is waited for; a lock whose writer was killed is taken over at once;
// - a save writes a new file beside the old one and renames it over the old, so a reader sees
//   either the old or the new file whole, never a torn one, and a failed save leaves nothing
//   behind that a later save could pick up.
class StoreFile {
public:
    using Values = std::map<QString, QString>;

    enum class State {
        Missing,    // no file yet
        Ours,       // a store this game wrote, or one edited within its rules
        NotOurs,    // something else: not text, not parseable, or values that are not ours
        CannotRead, // the file is there, but cannot be read
    };

    struct Contents {
        State FileState = State::Missing;
        Values StoredValues;
        QString Problem; // for NotOurs and CannotRead: what is wrong, in a player's words
    };

    explicit StoreFile(QString path);

    const QString &path() const { return m_path; }

    // Needs no lock: a save replaces the file whole.
    Contents read() const;

    // Runs body while holding the lock. Throws StoreError when the lock cannot be had within a
    // few seconds or cannot be made at all.
    void locked(const std::function<void()> &body) const;

    // Replaces the file by one holding exactly these values. Throws StoreError, and leaves the
    // old file as it was, when that cannot be done. Call it under the lock.
    void write(const Values &values) const;

    // Moves the file to a new name beside it and returns that name. Throws StoreError.
    QString keepAside() const;

    // Removes new files that killed savers left beside the store, once they are old enough
    // that no running save can still own them.
    void removeLeftovers() const;

private:
    QString m_path;
};

// "The best scores could not be saved to <path>, because <reason>."
QString saveFailure(const QString &path, const QString &reason);

} // namespace plimso
