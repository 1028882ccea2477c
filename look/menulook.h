// How the main window's menus and their fixed items show: object names, captions with their
// access keys (translated in the context "MainMenu"), shortcuts. The items of the patterns and
// word lengths come from their table.
#pragma once

#include <QtGlobal>

namespace plimso {

struct MenuRow {
    const char *Name;
    const char *Caption;
    int Shortcut = 0; // a Qt::Key, or none
};

inline constexpr MenuRow MenuBarRow{"MainMenu1", ""};

inline constexpr MenuRow FileMenuRow{"File1", QT_TRANSLATE_NOOP("MainMenu", "&File")};
inline constexpr MenuRow NewGameRow{"NewGame", QT_TRANSLATE_NOOP("MainMenu", "&New Game"),
                                    Qt::Key_F2};
inline constexpr MenuRow BestScoresRow{"BestScores1", QT_TRANSLATE_NOOP("MainMenu", "Best Sco&res"),
                                       Qt::Key_F3};
inline constexpr MenuRow FileSeparatorRow{"N3", ""};
inline constexpr MenuRow ExitRow{"Exit1", QT_TRANSLATE_NOOP("MainMenu", "E&xit")};

inline constexpr MenuRow OptionsMenuRow{"Format1", QT_TRANSLATE_NOOP("MainMenu", "&Game Options")};
inline constexpr MenuRow OnePlayerRow{"N01", QT_TRANSLATE_NOOP("MainMenu", "&1  Player")};
inline constexpr MenuRow TwoPlayersRow{"N02", QT_TRANSLATE_NOOP("MainMenu", "&2  Players")};
inline constexpr MenuRow PlayersSeparatorRow{"N0001", ""};
inline constexpr MenuRow WordLengthsSeparatorRow{"N1", ""};

//: The menu of player 1's options, on the menu bar
inline constexpr MenuRow Player1MenuRow{"Player1Options1",
                                        QT_TRANSLATE_NOOP("MainMenu", "Player 1 O&ptions")};
//: An option of player 1's menu: the card starts with one square marked
inline constexpr MenuRow FreeSquare1Row{"FreeSquare1",
                                        QT_TRANSLATE_NOOP("MainMenu", "Free &Square")};
//: The menu of player 2's options, on the menu bar
inline constexpr MenuRow Player2MenuRow{"Player2Options1",
                                        QT_TRANSLATE_NOOP("MainMenu", "Pla&yer 2 Options")};
//: An option of player 2's menu: the card starts with one square marked
inline constexpr MenuRow FreeSquare2Row{"FreeSquare2",
                                        QT_TRANSLATE_NOOP("MainMenu", "Free S&quare")};

inline constexpr MenuRow HelpMenuRow{"Help", QT_TRANSLATE_NOOP("MainMenu", "&Help")};
//: Opens the help at its contents
inline constexpr MenuRow ContentsRow{"Contents", QT_TRANSLATE_NOOP("MainMenu", "&Contents"),
                                     Qt::Key_F1};
inline constexpr MenuRow AboutRow{"About", QT_TRANSLATE_NOOP("MainMenu", "&About Plimso")};

} // namespace plimso
