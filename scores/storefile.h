// The file that keeps the best scores: read whole, changed under a lock, replaced whole.
#pragma once

#include "scores/inicodec.h"

#include <QString>

#include <functional>
#include <map>

namespace plimso {

// The settings file of the best scores, in the INI layout that the Qt settings classes use on
// Linux, and shared with every other running copy of the game:
// - a save takes the lock file "<file>.lock", so a copy that is saving is waited for; a lock
//   whose writer was killed is taken over, and one that is not a lock at all (a folder, a
//   link, a pipe) makes the save give up at once;
// - a save writes a new file beside the old one, syncs it, renames it over the old and syncs
//   the folder, so a reader sees either the old or the new file whole, never a torn one, and a
//   failed save leaves nothing behind that a later save could pick up;
// - a store that is a symbolic link is written where the link leads, and stays a link.
class StoreFile {
public:
    // The thirty values of ours that the file holds, as text.
    using Values = std::map<QString, QString>;

    enum class State {
        Missing,    // no file yet
        Readable,   // a settings file, whatever else it holds besides our values
        NotIni,     // not text, or lines that are not settings at all
        CannotRead, // the file is there, but cannot be read
    };

    struct Contents {
        State FileState = State::Missing;
        Values StoredValues;
        // Every value of the file, ours too, as it stands there: what a save keeps.
        IniValues Lines;
        QString Problem; // for NotIni and CannotRead: what is wrong, in a player's words
    };

    explicit StoreFile(QString path);

    const QString &path() const { return m_path; }

    // Needs no lock: a save replaces the file whole.
    Contents read() const;

    // Runs body while holding the lock. Throws StoreError when the lock cannot be had within a
    // few seconds or cannot be made at all.
    void locked(const std::function<void()> &body) const;

    // Replaces the file by one holding the lines read in base, with these values of ours: a
    // value equal to what base holds keeps its bytes, a changed one is written as the Qt
    // settings classes write a text. Throws StoreError, and leaves the old file as it was,
    // when that cannot be done. Call it under the lock.
    void write(const Contents &base, const Values &values) const;

    // Moves the file to a new name beside it and returns that name. Never replaces a file
    // that has that name, never writes through a link. Throws StoreError.
    QString keepAside() const;

    // Removes the new files that killed saves left beside the store and its lock, once they
    // are old enough that no running save can still own them. No other file is touched.
    void removeLeftovers() const;

private:
    // The file that saves replace: the store, or where its link leads.
    QString target() const;

    QString m_path;
};

// "The best scores could not be saved to <path>, because <reason>."
QString saveFailure(const QString &path, const QString &reason);

} // namespace plimso
