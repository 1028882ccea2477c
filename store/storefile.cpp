#include "storefile.h"

#include "storefailure.h"
#include "valuenames.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace plimso {

namespace {

// A save takes milliseconds; a copy that holds the lock longer than this is stuck.
constexpr int LockPatienceMs = 5000;
// Between two looks at a lock that another copy holds.
constexpr int LockPollMs = 20;
// A lock file this young may belong to a copy that has made it and is about to lock it (the
// Qt lock classes make the file first); one of ours is locked before it is given its name.
constexpr qint64 FreshLockMs = 200;
// Leftovers younger than this may still belong to a save in progress.
constexpr qint64 LeftoverAgeMs = 10 * 60 * 1000;
// No best-score file comes near this; reading a larger one would only stall the game.
constexpr qint64 LargestStoreBytes = 16 * 1024 * 1024;
// What one read of the store asks for: small enough to stay in the processor's cache.
constexpr qsizetype PieceBytes = 256 * 1024;
// What the names of this game's own new files have after the name of the file they replace
// (or of the lock), before eight random letters and digits: a player names no file so.
const QString NewFileMark = QStringLiteral(".plimso-new-");
constexpr int NewFileRandomLength = 8;
// Links in a row that a store path may go through, as the system allows.
constexpr int MostLinks = 40;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(FileDescriptor &&other) noexcept
        : m_fd(other.release()) {}
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

QByteArray nativePath(const QString &path) {
    return QFile::encodeName(path);
}

QString folderOf(const QString &path) {
    return QFileInfo(path).absolutePath();
}

StoreProblem systemError(int error, const QString &path) {
    return {StoreReason::SystemError, path, error};
}

qint64 ageMs(const struct stat &info) {
    const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - modified;
}

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

QByteArray newFileName(const QByteArray &beside) {
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = beside + nativePath(NewFileMark);
    for (int i = 0; i < NewFileRandomLength; ++i)
        name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    return name;
}

// A new file of this game's beside the file named, made for writing and never one that was
// there before; its name is returned in name. Throws StoreError with the reason.
FileDescriptor makeNewFile(const QByteArray &beside, QByteArray &name, const QString &store) {
    for (int attempt = 0;; ++attempt) {
        name = newFileName(beside);
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0)
            return FileDescriptor(fd);
        if (errno != EEXIST || attempt > 100)
            throw saveFailure(store, systemError(errno, store));
    }
}

bool writeAll(int fd, QByteArrayView bytes, int &error) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            error = written < 0 ? errno : ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// The syncing of a folder makes a rename in it last through a power cut.
int syncFolder(const QString &folder) {
    FileDescriptor fd(::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || ::fsync(fd.get()) != 0)
        return errno == EINVAL ? 0 : errno; // EINVAL: the file system has nothing to sync
    return 0;
}

// What a lock file holds, laid out as the Qt lock classes lay theirs out, so that an older copy
// of the game, which uses them, judges the lock as theirs: the process, the program, the
// machine.
QByteArray lockContents() {
    char self[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    const QByteArray program =
        length > 0 ? QFileInfo(QFile::decodeName(QByteArray(self, length))).fileName().toUtf8()
                   : QByteArray();
    return QByteArray::number(::getpid()) + '\n' + program + '\n' +
           QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
           QSysInfo::bootUniqueId() + '\n';
}

// The lock, held: the system lock on its file, taken before the file got its name. It is let
// go by removing the name first and closing the file after, so that nobody finds the file
// there without its system lock while its holder lives.
class HeldLock {
public:
    HeldLock(FileDescriptor fd, QByteArray path)
        : m_fd(std::move(fd))
        , m_path(std::move(path)) {}
    ~HeldLock() {
        struct stat held = {};
        struct stat named = {};
        if (::fstat(m_fd.get(), &held) == 0 && ::lstat(m_path.constData(), &named) == 0 &&
            sameFile(held, named))
            ::unlink(m_path.constData());
    }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

private:
    FileDescriptor m_fd;
    QByteArray m_path;
};

// Takes the lock if its name is free: a new file is made under a name of its own, locked and
// filled in, and only then linked to the lock's name, which fails if the name is taken. Where
// the file system has no links, the lock file is made under its name and locked at once, as
// the Qt lock classes do. Nothing when the name is taken; throws StoreError when no lock
// can be made.
std::optional<HeldLock> tryLock(const QByteArray &lockPath, const QString &store) {
    QByteArray newName;
    FileDescriptor fd = makeNewFile(lockPath, newName, store);
    int error = 0;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !writeAll(fd.get(), lockContents(), error)) {
        error = error ? error : errno;
        ::unlink(newName.constData());
        throw saveFailure(store, systemError(error, store));
    }
    const int linked = ::link(newName.constData(), lockPath.constData());
    error = errno;
    ::unlink(newName.constData());
    if (linked == 0)
        return std::optional<HeldLock>(std::in_place, std::move(fd), lockPath);
    if (error == EEXIST)
        return std::nullopt;
    if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS)
        throw saveFailure(store, systemError(error, store));

    FileDescriptor named(
        ::open(lockPath.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (named.get() < 0) {
        if (errno == EEXIST)
            return std::nullopt;
        throw saveFailure(store, systemError(errno, store));
    }
    if (::flock(named.get(), LOCK_EX | LOCK_NB) != 0 ||
        !writeAll(named.get(), lockContents(), error)) {
        error = error ? error : errno;
        ::unlink(lockPath.constData());
        throw saveFailure(store, systemError(error, store));
    }
    return std::optional<HeldLock>(std::in_place, std::move(named), lockPath);
}

// A lock file that nobody held when it was last looked at, and since when.
struct UnheldLock {
    struct stat File = {};
    QElapsedTimer Since;
};

// Every live holder of the lock holds the system lock on its file. A lock file without one,
// older than the moment in which the Qt lock classes make a file and lock it, was left by a
// copy that was killed, and is removed: only while holding its system lock, and only if the
// name still names that very file, so that no lock that another copy holds or takes meanwhile
// is ever removed (a holder removes its name before it lets its system lock go). Its date
// cannot be trusted to tell its age: a clock set back leaves it dated ahead. A lock that looks
// young is therefore taken over once this save has seen the same file unheld for as long, by
// its own clock. True when the lock is gone or has changed, and worth trying again at once.
bool removeAbandonedLock(const QByteArray &lockPath, const QString &store,
                         std::optional<UnheldLock> &unheld) {
    FileDescriptor fd(::open(lockPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ENOENT;
    struct stat opened = {};
    if (::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
        return false;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    if (ageMs(opened) < FreshLockMs) {
        const bool seenBefore = unheld && sameFile(unheld->File, opened) &&
                                unheld->File.st_mtim.tv_sec == opened.st_mtim.tv_sec &&
                                unheld->File.st_mtim.tv_nsec == opened.st_mtim.tv_nsec;
        if (!seenBefore) {
            unheld.emplace();
            unheld->File = opened;
            unheld->Since.start();
            return false;
        }
        if (!unheld->Since.hasExpired(FreshLockMs))
            return false;
    }
    struct stat named = {};
    if (::lstat(lockPath.constData(), &named) != 0 || !sameFile(named, opened))
        return true;
    if (::unlink(lockPath.constData()) != 0 && errno != ENOENT) {
        const int error = errno;
        throw saveFailure(store, {StoreReason::LockLeftBehind, QFile::decodeName(lockPath), error});
    }
    return true;
}

// Why what stands at the lock's name can never be a lock, or nothing when it may be one.
std::optional<StoreProblem> notALock(const QByteArray &lockPath) {
    struct stat info = {};
    if (::lstat(lockPath.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return std::nullopt;
    const StoreReason kind = S_ISDIR(info.st_mode)    ? StoreReason::LockIsAFolder
                             : S_ISLNK(info.st_mode)  ? StoreReason::LockIsALink
                             : S_ISFIFO(info.st_mode) ? StoreReason::LockIsAPipe
                                                      : StoreReason::LockIsNotAFile;
    return StoreProblem{kind, QFile::decodeName(lockPath)};
}

} // namespace

StoreError saveFailure(const QString &path, StoreProblem problem) {
    return StoreError({StoreReport::Kind::NotSaved, path, std::move(problem)});
}

StoreFile::StoreFile(QString path)
    : m_path(std::move(path)) {}

QString StoreFile::target() const {
    QString path = QDir::isAbsolutePath(m_path) ? m_path : QDir::currentPath() + u'/' + m_path;
    for (int hop = 0; hop < MostLinks; ++hop) {
        // The folder as the system reaches it, each link and ".." of the way taken in turn; a
        // text that only looks like the path is not enough, for "x/.." need not be where x is.
        const qsizetype slash = path.lastIndexOf(u'/');
        char real[PATH_MAX];
        if (!::realpath(nativePath(slash > 0 ? path.first(slash) : QStringLiteral("/")).constData(),
                        real))
            return path;
        const QString folder = QFile::decodeName(real);
        const QString here =
            (folder.endsWith(u'/') ? folder : folder + u'/') + path.sliced(slash + 1);
        const QByteArray native = nativePath(here);
        struct stat info = {};
        if (::lstat(native.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return here;
        QByteArray link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(native.constData(), link.data(), size_t(link.size()));
        if (length <= 0)
            return here;
        link.truncate(length);
        // A relative link leads from the folder that holds it.
        const QString leads = QFile::decodeName(link);
        path = QDir::isAbsolutePath(leads) ? leads : folder + u'/' + leads;
    }
    throw saveFailure(m_path, systemError(ELOOP, m_path));
}

bool StoreFile::targetInOwnFolder(const QString &file) const {
    struct stat own = {};
    struct stat reached = {};
    return ::stat(nativePath(folderOf(m_path)).constData(), &own) == 0 &&
           ::stat(nativePath(folderOf(file)).constData(), &reached) == 0 && sameFile(own, reached);
}

StoreFile::Contents StoreFile::read(Keep keep) const {
    // A pipe at the store's name must not stop the game waiting for a writer.
    FileDescriptor fd(::open(nativePath(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return {};
        const int error = errno;
        return {State::CannotRead,
                {},
                {},
                error == EACCES ? StoreProblem{StoreReason::CannotBeRead}
                                : systemError(error, m_path),
                {}};
    }
    const auto cannotRead = [](const StoreProblem &problem) {
        return Contents{State::CannotRead, {}, {}, problem, {}};
    };
    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0)
        return cannotRead(systemError(errno, m_path));
    if (S_ISDIR(info.st_mode))
        return cannotRead(systemError(EISDIR, m_path));
    if (!S_ISREG(info.st_mode))
        return cannotRead({StoreReason::NotAPlainFile});
    const std::pair<quint64, quint64> identity{info.st_dev, info.st_ino};
    // A file that the store only links to, out of its folder, is the player's own business
    // unless it is a best-score file: it is never set aside nor written.
    const QString file = target();
    const bool ownFolder = targetInOwnFolder(file);
    const auto unusable = [&](const StoreProblem &problem) {
        if (ownFolder)
            return Contents{State::NotIni, {}, {}, problem, identity};
        return Contents{State::NotAStore, {}, {}, {StoreReason::LinkToOtherFile, file}, identity};
    };
    if (info.st_size > LargestStoreBytes)
        return unusable({StoreReason::FarTooLarge, {}, qint64(info.st_size / (1024 * 1024))});
    // Appends what the next read gives, up to piece bytes; false at the end of the file, or
    // once it has grown past any store, or on a failure, whose error is kept.
    int error = 0;
    qint64 total = 0;
    bool growing = false;
    const auto readMore = [&](QByteArray &buffer, qsizetype piece) {
        const qsizetype at = buffer.size();
        buffer.resize(at + piece);
        ssize_t length = 0;
        do
            length = ::read(fd.get(), buffer.data() + at, size_t(piece));
        while (length < 0 && errno == EINTR);
        error = length < 0 ? errno : 0;
        buffer.truncate(at + std::max<ssize_t>(length, 0));
        total += std::max<ssize_t>(length, 0);
        growing = total > LargestStoreBytes;
        return length > 0 && !growing;
    };
    static const QStringList OurNames = [] {
        QStringList names;
        for (const ScoreValue &value : allScoreValues())
            names << valueName(value);
        return names;
    }();
    QByteArray bytes;
    IniParse found;
    // A file that the store links to out of its folder is looked at whole: it may be another
    // program's settings.
    if (keep == Keep::ValuesOnly && ownFolder) {
        // A piece at a time, so that a store of megabytes never stands whole in memory, where
        // its fresh pages would cost more than reading it.
        found = findGeneralValues(
            [&](QByteArray &buffer) {
                return readMore(buffer, std::max(PieceBytes, buffer.size()));
            },
            OurNames);
    } else {
        // Straight into a buffer of the file's size.
        bytes.reserve(qsizetype(info.st_size) + 1);
        const auto room = [&] {
            return bytes.capacity() > bytes.size() ? bytes.capacity() - bytes.size() : PieceBytes;
        };
        while (readMore(bytes, room())) {
        }
        if (!error && !growing)
            found = findGeneralValues(bytes, OurNames);
    }
    if (growing)
        return cannotRead({StoreReason::KeepsGrowing});
    if (error)
        return cannotRead(systemError(error, m_path));
    if (!found.Readable)
        return unusable(found.Problem);
    Contents contents{State::Readable, {}, std::move(bytes), {}, identity, keep};
    for (const auto &[name, value] : found.Values)
        contents.StoredValues[name] = decodeIniText(value);
    // Another program's settings, such as a git configuration, read as settings too.
    if (contents.StoredValues.empty() && !ownFolder && !parseIni(contents.Bytes).Values.empty())
        return unusable({});
    return contents;
}

void StoreFile::locked(const std::function<void()> &body) const {
    const QString folder = folderOf(m_path);
    if (!QDir().mkpath(folder)) {
        const QFileInfo blocker(folder);
        throw saveFailure(m_path, {blocker.exists() || QFileInfo(blocker.absolutePath()).isFile()
                                       ? StoreReason::FileInPlaceOfFolder
                                       : StoreReason::FolderCannotBeMade,
                                   folder});
    }
    const QByteArray lockPath = nativePath(m_path + QStringLiteral(".lock"));
    const QDeadlineTimer patience(LockPatienceMs);
    std::optional<UnheldLock> unheld;
    for (;;) {
        if (std::optional<HeldLock> lock = tryLock(lockPath, m_path)) {
            body();
            return;
        }
        if (const auto problem = notALock(lockPath))
            throw saveFailure(m_path, *problem);
        if (removeAbandonedLock(lockPath, m_path, unheld))
            continue;
        if (patience.hasExpired())
            throw saveFailure(m_path, {StoreReason::LockHeldTooLong, {}, LockPatienceMs / 1000});
        QThread::msleep(LockPollMs);
    }
}

std::optional<StoreReport> StoreFile::write(const Contents &base, const Values &values) const {
    // Without the file's bytes, every line that is not ours would be lost.
    Q_ASSERT(base.Kept == Keep::WholeFile);
    IniValues lines = parseIni(base.Bytes).Values;
    for (const auto &[name, text] : values) {
        const auto stored = base.StoredValues.find(name);
        if (stored == base.StoredValues.end() || stored->second != text)
            lines[name] = encodeIniText(text);
    }
    const QByteArray bytes = writeIni(lines);

    const QString file = target();
    const QByteArray native = nativePath(file);
    struct stat existing = {};
    const bool exists = ::stat(native.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        throw saveFailure(m_path, systemError(EISDIR, m_path));
    // Only the file that was read is replaced: what stands there now is another.
    if (exists != base.Identity.has_value() ||
        (exists && *base.Identity != std::pair<quint64, quint64>(existing.st_dev, existing.st_ino)))
        throw saveFailure(m_path, {StoreReason::ChangedWhileSaving});
    // Renaming over a read-only file would work, but the player made it read-only.
    if (exists && ::access(native.constData(), W_OK) != 0)
        throw saveFailure(m_path, {StoreReason::FileReadOnly});

    QByteArray newName;
    FileDescriptor fd = makeNewFile(native, newName, m_path);
    const auto fail = [&](const StoreProblem &problem) {
        ::unlink(newName.constData());
        throw saveFailure(m_path, problem);
    };
    if (exists) {
        // The new file takes the old one's owner and mode: a file of another user's that
        // would become the player's is not saved at all.
        struct stat made = {};
        if (::fstat(fd.get(), &made) != 0)
            fail(systemError(errno, file));
        // A group that the player is not in stays the player's own.
        if ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
            ::fchown(fd.get(), existing.st_uid, existing.st_gid) != 0 &&
            made.st_uid != existing.st_uid)
            fail({StoreReason::OtherUsersFile});
        ::fchmod(fd.get(), existing.st_mode & 07777);
    }
    int error = 0;
    if (!writeAll(fd.get(), bytes, error))
        fail(systemError(error, file));
    if (::fsync(fd.get()) != 0)
        fail(systemError(errno, file));
    if (::close(fd.release()) != 0)
        fail(systemError(errno, file));
    if (::rename(newName.constData(), native.constData()) != 0)
        fail(systemError(errno, file));
    // The file holds the new scores from here on, whatever the disk says next.
    if (const int synced = syncFolder(folderOf(file)))
        return StoreReport{StoreReport::Kind::SaveUnconfirmed, m_path, systemError(synced, file)};
    return std::nullopt;
}

QString StoreFile::keepAside() const {
    const QString file = target();
    const QByteArray source = nativePath(file);
    const QString stem = file + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const auto cannot = [&](const QString &aside, int error) {
        return StoreError(
            {StoreReport::Kind::NotKeptAside, m_path, systemError(error, aside), aside});
    };
    // Whatever stands at a name already, even a link that leads nowhere, keeps it: the file
    // moves under a name of its own, and is never copied.
    for (int n = 1; n <= 100; ++n) {
        const QString aside = n == 1 ? stem : stem + u'-' + QString::number(n);
        const QByteArray destination = nativePath(aside);
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(),
                        RENAME_NOREPLACE) == 0)
            return aside;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            throw cannot(aside, errno);
        // A file system that cannot rename without replacing: a second name, then the first
        // one removed.
        if (::link(source.constData(), destination.constData()) != 0) {
            if (errno == EEXIST)
                continue;
            throw cannot(aside, errno);
        }
        if (::unlink(source.constData()) != 0) {
            const int error = errno;
            ::unlink(destination.constData());
            throw cannot(aside, error);
        }
        return aside;
    }
    throw cannot(stem, EEXIST);
}

void StoreFile::removeLeftovers() const {
    const QString file = target();
    for (const QString &beside : {file, m_path + QStringLiteral(".lock")}) {
        const QFileInfo named(beside);
        const QString prefix = named.fileName() + NewFileMark;
        const QRegularExpression leftover(QStringLiteral("^%1[A-Za-z0-9]{%2}$")
                                              .arg(QRegularExpression::escape(prefix))
                                              .arg(NewFileRandomLength));
        const QDir folder = named.absoluteDir();
        for (const QString &name :
             folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System)) {
            const QByteArray path = nativePath(folder.filePath(name));
            struct stat info = {};
            if (leftover.match(name).hasMatch() && ::lstat(path.constData(), &info) == 0 &&
                S_ISREG(info.st_mode) && ageMs(info) > LeftoverAgeMs)
                ::unlink(path.constData());
        }
    }
}

} // namespace plimso
