// The file that keeps the best scores: read whole, changed under a lock, replaced whole.
#pragma once

#include "store/inicodec.h"
#include "store/storefailure.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace plimso {

// The settings file of the best scores, in the INI layout that the Qt settings classes use on
// Linux, and shared with every other running copy of the game:
// - a save takes the lock file "<file>.lock", so a copy that is saving is waited for; a lock
//   whose writer was killed is taken over, and one that is not a lock at all (a folder, a
//   link, a pipe) makes the save give up at once;
// - a save writes a new file beside the old one, syncs it, renames it over the old and syncs
//   the folder, so a reader sees either the old or the new file whole, never a torn one, and a
//   failed save leaves nothing behind that a later save could pick up;
// - a store that is a symbolic link is written where the link leads, as the system follows it,
//   and stays a link; a link that leads out of the store's folder to a file that is not a
//   best-score file leaves that file alone.
class StoreFile {
public:
    // The thirty values of ours that the file holds, as text.
    using Values = std::map<QString, QString>;

    enum class State {
        Missing,    // no file yet
        Readable,   // a settings file, whatever else it holds besides our values
        NotIni,     // not text, lines that are not settings at all, or far too large for one
        CannotRead, // the file is there, but cannot be read
        // The store is a link out of its folder to a file that is not a best-score file (not a
        // settings file, or one that holds none of the values of ours), which is never touched.
        NotAStore,
    };

    // What a read keeps of the file: its bytes are needed only by a save.
    enum class Keep { ValuesOnly, WholeFile };

    struct Contents {
        State FileState = State::Missing;
        Values StoredValues;
        // The file as it stands there: a save keeps every value of it that is not ours.
        QByteArray Bytes;
        StoreProblem Problem; // for NotIni, CannotRead and NotAStore: what is wrong
        // The file that was read, so that a save replaces that one and no other.
        std::optional<std::pair<quint64, quint64>> Identity; // device, inode
        // Only a read that kept the whole file can be the base of a save.
        Keep Kept = Keep::WholeFile;
    };

    explicit StoreFile(QString path);

    const QString &path() const { return m_path; }

    // Needs no lock: a save replaces the file whole.
    Contents read(Keep keep = Keep::WholeFile) const;

    // Runs body while holding the lock. Throws StoreError when the lock cannot be had within a
    // few seconds or cannot be made at all.
    void locked(const std::function<void()> &body) const;

    // Replaces the file by one holding the lines read in base, with these values of ours: a
    // value equal to what base holds keeps its bytes, a changed one is written as the Qt
    // settings classes write a text; base is a read that kept the whole file. Throws
    // StoreError, and leaves the old file as it was,
    // when that cannot be done. Once the new file has replaced the old one, the save is done:
    // should the disk then not confirm it, the returned report says so. Call it under the lock.
    std::optional<StoreReport> write(const Contents &base, const Values &values) const;

    // Moves the file to a new name beside it and returns that name. Never replaces a file
    // that has that name, never writes through a link. Throws StoreError.
    QString keepAside() const;

    // Removes the new files that killed saves left beside the store and its lock, once they
    // are old enough that no running save can still own them. No other file is touched.
    void removeLeftovers() const;

private:
    // The file that saves replace: the store, or where its link leads. Each link is read in
    // the folder that the system reaches through the links before it, so that ".." in a link
    // leads where it leads for every other program.
    QString target() const;
    // Whether the file that saves replace lies in the store's own folder.
    bool targetInOwnFolder(const QString &file) const;

    QString m_path;
};

// That the best scores could not be saved to the store at path, for the problem.
StoreError saveFailure(const QString &path, StoreProblem problem);

} // namespace plimso
