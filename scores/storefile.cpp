#include "storefile.h"

#include "inicodec.h"
#include "scoreerrors.h"
#include "valuenames.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace plimso {

namespace {

// A save takes milliseconds; a copy that holds the lock longer than this is stuck.
constexpr int LockPatienceMs = 5000;
// A lock file this young may belong to a saver that has made it and is about to fill it in.
constexpr qint64 FreshLockMs = 200;
// Leftovers younger than this may still belong to a save in progress.
constexpr qint64 LeftoverAgeMs = 10 * 60 * 1000;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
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

// Why a file operation failed, in words a player understands.
QString reasonFor(int error, const QString &path) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EACCES:
    case EPERM:
        return QStringLiteral("the folder %1 cannot be written to").arg(folderOf(path));
    case EROFS:
        return QStringLiteral("the disk that holds it can only be read");
    case EISDIR:
        return QStringLiteral("that is a folder, not a file");
    case ENOTDIR:
        return QStringLiteral("a part of that path is a file, not a folder");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

qint64 ageMs(const struct stat &info) {
    const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return QDateTime::currentMSecsSinceEpoch() - modified;
}

// Every live owner of the lock holds a system lock on its file for as long as it holds it
// (the lock classes take one right after making the file, and the system drops it when the
// owner dies). A lock file without one, older than the moment between making the file and
// taking that lock, was left by a saver that was killed. The lock classes would judge it by
// its contents, and wait half a minute for one they cannot read (a saver killed before filling
// it in); it is removed at once instead. True when the lock is gone (or changed) and worth
// trying again.
bool removeAbandonedLock(const QString &lockPath) {
    const QByteArray path = nativePath(lockPath);
    FileDescriptor fd(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ENOENT;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd.get(), &opened) != 0 || ageMs(opened) < FreshLockMs)
        return false;
    if (::stat(path.constData(), &named) != 0)
        return true;
    // Holding the system lock, remove the file only if it is still the one inspected.
    if (named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
        ::unlink(path.constData());
    return true;
}

bool isTextLine(QByteArrayView line) {
    for (char ch : line)
        if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t' && ch != '\n' && ch != '\r')
            return false;
    return true;
}

// Lines end at a line break that no backslash escapes.
QList<QByteArrayView> splitLines(QByteArrayView bytes) {
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\\') {
            ++i;
            if (i + 1 < bytes.size() && (bytes[i] == '\r' || bytes[i] == '\n') &&
                (bytes[i + 1] == '\r' || bytes[i + 1] == '\n') && bytes[i + 1] != bytes[i])
                ++i;
        } else if (bytes[i] == '\n' || bytes[i] == '\r') {
            lines.append(bytes.sliced(start, i - start));
            start = i + 1;
        }
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}

QByteArrayView trimmed(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && (bytes[begin] == ' ' || bytes[begin] == '\t'))
        ++begin;
    while (end > begin && (bytes[end - 1] == ' ' || bytes[end - 1] == '\t'))
        --end;
    return bytes.sliced(begin, end - begin);
}

StoreFile::Contents notOurs(const QString &problem) {
    return {StoreFile::State::NotOurs, {}, problem};
}

StoreFile::Contents parse(const QByteArray &bytes) {
    if (!bytes.isValidUtf8())
        return notOurs(QStringLiteral("it holds bytes that are not text"));

    StoreFile::Contents contents{StoreFile::State::Ours, {}, {}};
    // Values before any section header belong to the general section, as the Qt settings classes
    // read them; any other section is not ours.
    for (QByteArrayView line : splitLines(bytes)) {
        line = trimmed(line);
        if (!isTextLine(line))
            return notOurs(QStringLiteral("it holds bytes that are not text"));
        if (line.isEmpty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']')
                return notOurs(QStringLiteral("it is not a readable settings file"));
            const QString section = QString::fromUtf8(line.sliced(1, line.size() - 2));
            if (section != QStringLiteral("General"))
                return notOurs(
                    QStringLiteral("it holds a section [%1] of something else").arg(section));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            return notOurs(QStringLiteral("it is not a readable settings file"));
        const QString name = QString::fromUtf8(trimmed(line.first(equals)));
        if (!isValueName(name))
            return notOurs(QStringLiteral("it holds a value \"%1\" of something else").arg(name));
        contents.StoredValues[name] = decodeIniText(line.sliced(equals + 1));
    }
    return contents;
}

} // namespace

QString saveFailure(const QString &path, const QString &reason) {
    return QStringLiteral("The best scores could not be saved to %1, because %2.")
        .arg(path, reason);
}

StoreFile::StoreFile(QString path)
    : m_path(std::move(path)) {}

StoreFile::Contents StoreFile::read() const {
    FileDescriptor fd(::open(nativePath(m_path).constData(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT)
            return {};
        const int error = errno;
        return {State::CannotRead,
                {},
                error == EACCES ? QStringLiteral("the file cannot be read")
                                : reasonFor(error, m_path)};
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t length = ::read(fd.get(), buffer, sizeof buffer);
        if (length == 0)
            break;
        if (length < 0) {
            if (errno == EINTR)
                continue;
            return {State::CannotRead, {}, reasonFor(errno, m_path)};
        }
        bytes.append(buffer, length);
    }
    return parse(bytes);
}

void StoreFile::locked(const std::function<void()> &body) const {
    const QString folder = folderOf(m_path);
    if (!QDir().mkpath(folder)) {
        const QFileInfo blocker(folder);
        throw StoreError(saveFailure(
            m_path, QStringLiteral("the folder %1 cannot be made").arg(folder) +
                        (blocker.exists() || QFileInfo(blocker.absolutePath()).isFile()
                             ? QStringLiteral(": a file stands where a folder should be")
                             : QString())));
    }
    const QString lockPath = m_path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    const QDeadlineTimer patience(LockPatienceMs);
    while (!lock.tryLock(50)) {
        switch (lock.error()) {
        case QLockFile::LockFailedError:
            if (removeAbandonedLock(lockPath))
                continue;
            break;
        case QLockFile::PermissionError:
            throw StoreError(saveFailure(
                m_path, QStringLiteral("the folder %1 cannot be written to").arg(folder)));
        case QLockFile::UnknownError:
        case QLockFile::NoError: {
            // The lock classes say no more than this when the lock file cannot be filled in.
            struct statvfs space {};
            const bool full =
                ::statvfs(nativePath(folder).constData(), &space) == 0 && space.f_bavail == 0;
            throw StoreError(saveFailure(
                m_path, full ? reasonFor(ENOSPC, m_path)
                             : QStringLiteral("its lock file %1 could not be made").arg(lockPath)));
        }
        }
        if (patience.hasExpired())
            throw StoreError(saveFailure(
                m_path, QStringLiteral("another copy of Plimso has held it locked for more than "
                                       "%1 seconds. Please try again")
                            .arg(LockPatienceMs / 1000)));
    }
    body();
}

void StoreFile::write(const Values &values) const {
    QByteArray bytes = "[General]\n";
    for (const auto &[name, text] : values)
        bytes += name.toUtf8() + '=' + encodeIniText(text) + '\n';

    const QByteArray target = nativePath(m_path);
    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        throw StoreError(saveFailure(m_path, reasonFor(EISDIR, m_path)));
    // Renaming over a read-only file would work, but the player made it read-only.
    if (exists && ::access(target.constData(), W_OK) != 0)
        throw StoreError(saveFailure(m_path, QStringLiteral("the file is read-only")));

    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temporary;
    int opened = -1;
    for (int attempt = 0; opened < 0; ++attempt) {
        temporary = target + '.';
        for (int i = 0; i < 6; ++i)
            temporary += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
        opened = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (opened < 0 && (errno != EEXIST || attempt > 100))
            throw StoreError(saveFailure(m_path, reasonFor(errno, m_path)));
    }
    FileDescriptor fd(opened);
    const auto fail = [&](int error) {
        ::unlink(temporary.constData());
        throw StoreError(saveFailure(m_path, reasonFor(error, m_path)));
    };
    if (exists)
        ::fchmod(fd.get(), existing.st_mode & 07777);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd.get(), bytes.constData() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(written < 0 ? errno : ENOSPC);
        done += written;
    }
    if (::fsync(fd.get()) != 0)
        fail(errno);
    if (::close(fd.release()) != 0)
        fail(errno);
    if (::rename(temporary.constData(), target.constData()) != 0)
        fail(errno);
}

QString StoreFile::keepAside() const {
    const QString stem = m_path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = stem + u'-' + QString::number(n);
    if (!QFile::rename(m_path, aside))
        throw StoreError(QStringLiteral("The best-score file %1 is not one this game can use, and "
                                        "it could not be moved aside to %2 either. It has been "
                                        "left as it is, and the best scores have not been saved.")
                             .arg(m_path, aside));
    return aside;
}

void StoreFile::removeLeftovers() const {
    const QFileInfo store(m_path);
    const QDir folder = store.absoluteDir();
    const QRegularExpression leftover(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(store.fileName())));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QFileInfo &file : folder.entryInfoList({store.fileName() + QStringLiteral(".*")},
                                                      QDir::Files | QDir::Hidden)) {
        if (leftover.match(file.fileName()).hasMatch() &&
            file.lastModified().toUTC().msecsTo(now) > LeftoverAgeMs)
            QFile::remove(file.absoluteFilePath());
    }
}

} // namespace plimso
