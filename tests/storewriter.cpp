// A second process on a best-score store, for the tests that need one: another running copy,
// a saver killed at a random moment, a copy holding the lock, a user without root's rights.
//
//   storewriter STORE script     one command a line on stdin, one answer a line on stdout:
//                                load | record CODE LENGTH NAME SCORE | reset | show CODE LENGTH
//                                | fill (fills the store's disk) | limit BYTES (no file may grow
//                                beyond BYTES) | quit
//   storewriter STORE hammer N   loads, then records ever better scores from N down, and says
//                                "acked CODE LENGTH SCORE" after each save that has returned
//   storewriter STORE hold MS    holds the store's lock for MS milliseconds
//
// Linked with a slow and watched disk (slowdisk.cpp) that the environment switches on.
#include "store/bestscores.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

using namespace plimso;

namespace {

void say(const QString &line) {
    QString oneLine = line;
    oneLine.replace(u'\n', u' ');
    std::fputs(qPrintable(oneLine + u'\n'), stdout);
    std::fflush(stdout);
}

Pattern patternOf(int code) {
    return static_cast<Pattern>(code);
}

int script(BestScoreTable &table) {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        try {
            std::optional<QString> notice;
            if (command == "load") {
                notice = table.LoadBestScores();
            } else if (command == "record") {
                int code = 0, length = 0, score = 0;
                std::string name;
                words >> code >> length >> name >> score;
                const RecordOutcome outcome = table.RecordBestScore(
                    patternOf(code), length, QString::fromStdString(name), score);
                notice = outcome.Notice;
                if (!outcome.Recorded) {
                    say(QStringLiteral("ok not recorded") + (notice ? u' ' + *notice : QString()));
                    continue;
                }
            } else if (command == "reset") {
                notice = table.ResetBestScores();
            } else if (command == "show") {
                int code = 0, length = 0;
                words >> code >> length;
                const auto entry = table.BestScoreFor(patternOf(code), length);
                say(QStringLiteral("ok %1 %2").arg(entry->Name, entry->Score));
                continue;
            } else if (command == "fill") {
                QFile filler(QFileInfo(table.storeLocation()).absolutePath() +
                             QStringLiteral("/filler"));
                if (!filler.open(QIODevice::WriteOnly))
                    throw std::runtime_error("filler cannot be made");
                const QByteArray block(4096, 'x');
                while (filler.write(block) == block.size() && filler.flush()) {
                }
            } else if (command == "limit") {
                long long bytes = 0;
                words >> bytes;
                const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
                // A write beyond the limit then fails with EFBIG instead of ending the process.
                std::signal(SIGXFSZ, SIG_IGN);
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    throw std::runtime_error("the limit cannot be set");
            } else if (command == "quit") {
                return 0;
            } else {
                say(QStringLiteral("error unknown command"));
                continue;
            }
            say(notice ? QStringLiteral("ok ") + *notice : QStringLiteral("ok"));
        } catch (const std::exception &error) {
            say(QStringLiteral("error ") + QString::fromUtf8(error.what()));
        }
    }
    return 0;
}

int hammer(BestScoreTable &table, int start) {
    table.LoadBestScores();
    say(QStringLiteral("loaded"));
    for (int k = 0;; ++k) {
        const Pattern pattern = AllPatterns.at(k % 5);
        const int length = AllWordLengths.at((k / 5) % 3);
        const int score = start - k;
        table.RecordBestScore(pattern, length, QStringLiteral("n%1").arg(score), score);
        if (table.BestScoreFor(pattern, length)->Score == QString::number(score))
            say(QStringLiteral("acked %1 %2 %3").arg(int(pattern)).arg(length).arg(score));
    }
}

int hold(const QString &store, int ms) {
    try {
        StoreFile(store).locked([ms] {
            say(QStringLiteral("locked"));
            QThread::msleep(ms);
            say(QStringLiteral("releasing"));
        });
    } catch (const StoreError &) {
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString store = QString::fromLocal8Bit(argv[1]);
    const std::string mode = argv[2];
    BestScoreTable table(store);
    if (mode == "script")
        return script(table);
    if (mode == "hammer" && argc == 4)
        return hammer(table, std::atoi(argv[3]));
    if (mode == "hold" && argc == 4)
        return hold(store, std::atoi(argv[3]));
    return 2;
}
