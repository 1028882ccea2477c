#include "storemessages.h"

#include "excerpt.h"
#include "valuenames.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace plimso {

namespace {

// The pattern as the game label names it, in the player's language.
QString patternName(Pattern pattern) {
    return QCoreApplication::translate(PatternsContext, patternFacts(pattern)->Name);
}

} // namespace

ScoreError::ScoreError(ScoreFailure failure)
    : Error(StoreMessages::scoreFailure(failure))
    , m_failure(std::move(failure)) {}

StoreError::StoreError(StoreReports reports)
    : Error(StoreMessages::reports(reports))
    , m_reports(std::move(reports)) {}

QString StoreMessages::problem(const StoreProblem &problem) {
    const QString &path = problem.Path;
    switch (problem.Reason) {
    case StoreReason::None:
        return {};
    case StoreReason::SystemError:
        switch (int(problem.Number)) {
        case ENOSPC:
        case EDQUOT:
            return tr("the disk is full");
        case EACCES:
        case EPERM:
            return tr("the folder %1 cannot be written to").arg(QFileInfo(path).absolutePath());
        case EROFS:
            return tr("the disk that holds it can only be read");
        case EISDIR:
            return tr("that is a folder, not a file");
        case ENOTDIR:
            return tr("a part of that path is a file, not a folder");
        case ELOOP:
            return tr("its path goes round in a circle of links");
        default:
            return QString::fromLocal8Bit(std::strerror(int(problem.Number)));
        }
    case StoreReason::CannotBeRead:
        return tr("the file cannot be read");
    case StoreReason::NotAPlainFile:
        return tr("that is not a plain file");
    case StoreReason::LinkToOtherFile:
        return tr("it is a link to %1, which is not a best-score file").arg(path);
    case StoreReason::FarTooLarge:
        return tr("it is far larger than any best-score file (%1 MiB)").arg(problem.Number);
    case StoreReason::KeepsGrowing:
        return tr("it keeps growing while read");
    case StoreReason::NotText:
        return tr("it holds bytes that are not text");
    case StoreReason::UnclosedSectionHeader:
        return tr("a section header has no closing \"]\"");
    case StoreReason::NotASetting:
        return tr("it holds a line that is neither a setting, a section header nor a comment");
    case StoreReason::FolderCannotBeMade:
        return tr("the folder %1 cannot be made").arg(path);
    case StoreReason::FileInPlaceOfFolder:
        return tr("the folder %1 cannot be made: a file stands where a folder should be").arg(path);
    case StoreReason::LockIsAFolder:
        return tr("its lock file %1 is a folder, not a file. Remove it, and the next save can go "
                  "ahead")
            .arg(path);
    case StoreReason::LockIsALink:
        return tr("its lock file %1 is a link, not a file. Remove it, and the next save can go "
                  "ahead")
            .arg(path);
    case StoreReason::LockIsAPipe:
        return tr("its lock file %1 is a pipe, not a file. Remove it, and the next save can go "
                  "ahead")
            .arg(path);
    case StoreReason::LockIsNotAFile:
        return tr("its lock file %1 is something other than a file, not a file. Remove it, and "
                  "the next save can go ahead")
            .arg(path);
    case StoreReason::LockLeftBehind:
        return tr("a copy of Plimso that was stopped left its lock file %1, which cannot be "
                  "removed: %2")
            .arg(path, StoreMessages::problem({StoreReason::SystemError, path, problem.Number}));
    case StoreReason::LockHeldTooLong:
        return tr("another copy of Plimso has held it locked for more than %1 seconds. Please "
                  "try again")
            .arg(problem.Number);
    case StoreReason::ChangedWhileSaving:
        return tr("it was changed by another program while being saved. Please try again");
    case StoreReason::FileReadOnly:
        return tr("the file is read-only");
    case StoreReason::OtherUsersFile:
        return tr("the file belongs to another user");
    }
    return {};
}

QString StoreMessages::report(const StoreReport &report) {
    const QString why = problem(report.Problem);
    switch (report.What) {
    case StoreReport::Kind::KeptAside:
        return tr("The best-score file %1 could not be used: %2. It has been kept as %3, and the "
                  "best scores start again from the defaults.")
            .arg(report.File, why, report.Aside);
    case StoreReport::Kind::LeftAlone:
        return tr("The best-score file %1 could not be used: %2. Plimso leaves that file as it "
                  "is and saves no best score until the link is removed or leads to a best-score "
                  "file; until then the best scores start from the defaults.")
            .arg(report.File, why);
    case StoreReport::Kind::SaveUnconfirmed:
        return tr("The best scores have been saved to %1, but the disk did not confirm the save "
                  "(%2): they may not be there after the computer is switched off.")
            .arg(report.File, why);
    case StoreReport::Kind::NotSaved:
        return tr("The best scores could not be saved to %1, because %2.").arg(report.File, why);
    case StoreReport::Kind::SavingRefused:
        return tr("The best scores could not be saved to %1, because %2. Plimso leaves that file "
                  "as it is: remove the link, or let it lead to a best-score file, and the next "
                  "save can go ahead.")
            .arg(report.File, why);
    case StoreReport::Kind::NotKeptAside:
        return tr("The best-score file %1 is not one this game can use, and it could not be "
                  "moved aside to %2 either (%3). It has been left as it is, and the best scores "
                  "have not been saved.")
            .arg(report.File, report.Aside, why);
    }
    return {};
}

QString StoreMessages::reports(const StoreReports &reports) {
    QStringList paragraphs;
    for (const StoreReport &each : reports)
        paragraphs << report(each);
    return paragraphs.join(QStringLiteral("\n\n"));
}

QString StoreMessages::scoreFailure(const ScoreFailure &failure) {
    const QString pattern = patternName(failure.GamePattern);
    const QString length = QString::number(failure.WordLength);
    const QString value = valueName(ScoreField::Score, failure.GamePattern, failure.WordLength);
    const QString text = quotedExcerpt(failure.Text);
    if (failure.TooLarge)
        return tr("The best score for %1 with %2-letter words (value \"%3\") reads %4, which is "
                  "too large a number.")
            .arg(pattern, length, value, text);
    return tr("The best score for %1 with %2-letter words (value \"%3\") reads %4, which is not "
              "a whole number.")
        .arg(pattern, length, value, text);
}

QString StoreMessages::notRecorded(std::int32_t score, Pattern pattern, int wordLength,
                                   std::int32_t standing, const QString &standingName) {
    const QString own = QString::number(score);
    const QString game = patternName(pattern);
    const QString length = QString::number(wordLength);
    const QString best = QString::number(standing);
    const QString holder = quotedExcerpt(standingName);
    if (standing == score)
        return tr("Your score of %1 was not recorded: meanwhile another copy of Plimso saved the "
                  "same score for %2 with %3-letter words. The best score stays %4, by %5.")
            .arg(own, game, length, best, holder);
    return tr("Your score of %1 was not recorded: meanwhile another copy of Plimso saved a "
              "better score for %2 with %3-letter words. The best score stays %4, by %5.")
        .arg(own, game, length, best, holder);
}

} // namespace plimso
