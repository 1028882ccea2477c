#include "fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace plimso::fuzz {

void fail(const QString &what) {
    std::fprintf(stderr, "\n*** %s\n\n", qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

QString quoted(const QString &text) {
    constexpr qsizetype Shown = 300;
    QString out = QStringLiteral("\"");
    for (QChar ch : text.first(std::min(text.size(), Shown))) {
        if (ch == u'"' || ch == u'\\')
            out += u'\\', out += ch;
        else if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F)
            out += ch;
        else
            out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    }
    out += u'"';
    if (text.size() > Shown)
        out += QStringLiteral(" (%1 characters in all)").arg(text.size());
    return out;
}

namespace {

const QString &baseFolder() {
    // Files in memory keep a fuzz run from wearing the disk and its syncs from taking time.
    static const QTemporaryDir folder((QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                           ? QStringLiteral("/dev/shm")
                                           : QDir::tempPath()) +
                                      QStringLiteral("/plimso-fuzz-XXXXXX"));
    if (!folder.isValid())
        fail(QStringLiteral("cannot make a temporary folder: %1").arg(folder.errorString()));
    static const QString path = folder.path();
    return path;
}

} // namespace

Scratch::Scratch() {
    static std::uint64_t count = 0;
    m_folder = baseFolder() + u'/' + QString::number(++count);
    if (!QDir().mkpath(m_folder))
        fail(QStringLiteral("cannot make the folder %1").arg(m_folder));
}

Scratch::~Scratch() {
    QDir(m_folder).removeRecursively();
}

QString Scratch::storePath() const {
    return m_folder + QStringLiteral("/Plimso.conf");
}

void writeFile(const QString &path, QByteArrayView bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        fail(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

namespace {

std::timespec processorTime() {
    std::timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now;
}

} // namespace

TimeLimit::TimeLimit()
    : m_start(processorTime()) {}

TimeLimit::~TimeLimit() {
#ifdef PLIMSO_FUZZING
    // The first input also pays for what the libraries set up once.
    static bool first = true;
    const std::timespec end = processorTime();
    const long long ms =
        (end.tv_sec - m_start.tv_sec) * 1000LL + (end.tv_nsec - m_start.tv_nsec) / 1000000;
    if (!std::exchange(first, false) && ms > LongestInputMs)
        fail(QStringLiteral("this input took %1 ms of processor time, more than %2 ms")
                 .arg(ms)
                 .arg(LongestInputMs));
#endif
}

} // namespace plimso::fuzz
