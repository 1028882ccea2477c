// The contexts a translator finds the game's texts under, one for each window or part.
#pragma once

#include <QCoreApplication>

namespace plimso {

// Each stands for its part's texts: `MainWindowText::tr("...")`, or a table's text marked with
// QT_TRANSLATE_NOOP under the context's name and shown through QCoreApplication::translate.
struct MainWindowText {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
struct MainMenuText {
    Q_DECLARE_TR_FUNCTIONS(MainMenu)
};
struct WinnerDialogText {
    Q_DECLARE_TR_FUNCTIONS(WinnerDialog)
};
struct BestScoresDialogText {
    Q_DECLARE_TR_FUNCTIONS(BestScoresDialog)
};
struct AboutBoxText {
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};
struct HelpWindowText {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)
};
// The news a screen reader is told where the focus lands after a move.
struct SpokenText {
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};
// What the board's colours, marks and numbers are called, on the screen and to a screen
// reader, in every window and in the help.
struct MeaningText {
    Q_DECLARE_TR_FUNCTIONS(Meaning)
};

} // namespace plimso
