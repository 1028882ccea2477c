#include "optionlook.h"

#include "game/facts.h"
#include "texts.h"

#include <QCoreApplication>

#include <algorithm>

namespace plimso {

namespace {

// Every pattern and word length of the rules has its look, and no look stands for one the
// rules do not know.
constexpr bool coversTheRules() {
    if (PatternMenu.size() != PatternTable.size() ||
        WordLengthMenu.size() != WordLengthTable.size())
        return false;
    for (const PatternLook &look : PatternMenu)
        if (std::none_of(PatternTable.begin(), PatternTable.end(),
                         [&](const PatternFacts &facts) { return facts.Code == look.Code; }))
            return false;
    for (const WordLengthLook &look : WordLengthMenu)
        if (std::none_of(AllWordLengths.begin(), AllWordLengths.end(),
                         [&](int length) { return length == look.Length; }))
            return false;
    return true;
}
static_assert(coversTheRules());

} // namespace

const PatternLook *patternLook(Pattern pattern) {
    const auto found = std::find_if(PatternMenu.begin(), PatternMenu.end(),
                                    [&](const PatternLook &look) { return look.Code == pattern; });
    return found == PatternMenu.end() ? nullptr : &*found;
}

const WordLengthLook *wordLengthLook(int length) {
    const auto found =
        std::find_if(WordLengthMenu.begin(), WordLengthMenu.end(),
                     [&](const WordLengthLook &look) { return look.Length == length; });
    return found == WordLengthMenu.end() ? nullptr : &*found;
}

QString wordLengthMenuCaption(int length) {
    //: A word length's item in the Game Options menu, %n (5, 6 or 7) its key; two spaces
    //: follow the digit in English
    return MainMenuText::tr("&%n  Letter Words", nullptr, length);
}

QString wordLengthTitle(int length) {
    //: The word length of the game won, in the winner dialog; %n is 5, 6 or 7
    return WinnerDialogText::tr("%n Letter Words", nullptr, length);
}

QString wordLengthPageCaption(int length) {
    //: A page's tab in the Best Scores dialog; %n is 5, 6 or 7
    return BestScoresDialogText::tr("%n Letters", nullptr, length);
}

namespace {

// One text of the pattern's row, translated; empty where the row has none.
QString patternText(Pattern pattern, const char *PatternLook::*text) {
    const PatternLook *look = patternLook(pattern);
    return look && look->*text ? QCoreApplication::translate(PatternsContext, look->*text)
                               : QString();
}

} // namespace

QString patternMenuCaption(Pattern pattern) {
    return patternText(pattern, &PatternLook::MenuCaption);
}

QString winnerTitle(Pattern pattern) {
    return patternText(pattern, &PatternLook::WinnerTitle);
}

QString bestScoresTitle(Pattern pattern) {
    return patternText(pattern, &PatternLook::BestScoresTitle);
}

QString wonWithSpoken(Pattern pattern) {
    return patternText(pattern, &PatternLook::WonWith);
}

QString unavailableMenuSpoken(const QString &title) {
    //: A menu of the menu bar that cannot be opened, to a screen reader; %1 is its title
    return MainMenuText::tr("%1 menu, unavailable").arg(QString(title).remove(u'&'));
}

} // namespace plimso
