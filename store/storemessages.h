// Every sentence that the player reads of the best scores and their store.
#pragma once

#include "store/storefailure.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

namespace plimso {

class StoreMessages {
    Q_DECLARE_TR_FUNCTIONS(StoreMessages)

public:
    // What is wrong, as the end of a sentence: "the disk is full".
    static QString problem(const StoreProblem &problem);
    static QString report(const StoreReport &report);
    // Each report, a paragraph apiece.
    static QString reports(const StoreReports &reports);
    static QString scoreFailure(const ScoreFailure &failure);
    // That a win's score was not recorded, as another copy of the game saved the standing
    // score, by standingName, for the same game meanwhile.
    static QString notRecorded(std::int32_t score, Pattern pattern, int wordLength,
                               std::int32_t standing, const QString &standingName);
};

} // namespace plimso
