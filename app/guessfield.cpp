#include "guessfield.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <algorithm>

namespace plimso {

namespace {

// The letters of the Western Windows code page that Latin-1 lacks: Š š Œ œ Ž ž Ÿ ƒ.
constexpr char16_t CodePageLetters[] = {u'\u0160', u'\u0161', u'\u0152', u'\u0153',
                                        u'\u017D', u'\u017E', u'\u0178', u'\u0192'};

bool inWesternCodePage(QChar character) {
    return character.unicode() <= 0xFF ||
           std::find(std::begin(CodePageLetters), std::end(CodePageLetters), character.unicode()) !=
               std::end(CodePageLetters);
}

} // namespace

bool GuessValidator::admits(QChar character) {
    if (character == u' ' || character == u',' || character == u'-' || character == u'.')
        return true;
    // Beyond the Western range some letters lower-case to two characters ("İ" to "i̇"), which
    // would shift every later letter of the guess by one place.
    return inWesternCodePage(character) && character.isLetter() &&
           QString(character).toLower().size() == 1;
}

QValidator::State GuessValidator::validate(QString &input, int &) const {
    if (!std::all_of(input.cbegin(), input.cend(), admits))
        return Invalid;
    input = input.toLower();
    return Acceptable;
}

GuessField::GuessField(QWidget *parent)
    : SelectAllLineEdit(parent) {
    setValidator(new GuessValidator(this));
    // What an input method should offer for a guess: lower-case Latin letters, as typed, with
    // no word completed or corrected for the player.
    setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferLowercase | Qt::ImhNoAutoUppercase |
                        Qt::ImhNoPredictiveText);
}

void GuessField::keepCursorInText() {
    // A composition under way counts as text when the cursor moves, so the cursor can stand
    // past the end of the text once the composition is gone or while it lasts; Qt then
    // inserts there by filling the gap with spaces, past the maximum length.
    if (cursorPosition() > text().size())
        setCursorPosition(int(text().size()));
}

void GuessField::inputMethodEvent(QInputMethodEvent *event) {
    keepCursorInText();
    // Text that an input method commits is held to the rules of typed text: the validator
    // refuses the whole commit, and the player hears it as a refused key.
    const QString commit = event->commitString();
    if (!std::all_of(commit.cbegin(), commit.cend(), GuessValidator::admits))
        QApplication::beep();
    // An input method may ask to replace text from a place beyond the end of the field, counted
    // from the cursor (or from the selection, which the commit replaces). Qt would fill the gap
    // with spaces: past the maximum length, unasked and, once the validator refuses the rest,
    // without telling anyone that the text changed.
    const qsizetype from = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype kept = text().size() - selectedText().size();
    const int start = int(std::clamp<qsizetype>(event->replacementStart(), -from, kept - from));
    const int length =
        int(std::clamp<qsizetype>(event->replacementLength(), 0, kept - from - start));
    const QString before = text();
    if (start == event->replacementStart() && length == event->replacementLength()) {
        SelectAllLineEdit::inputMethodEvent(event);
    } else {
        QInputMethodEvent inside(event->preeditString(), event->attributes());
        inside.setCommitString(event->commitString(), start, length);
        SelectAllLineEdit::inputMethodEvent(&inside);
        event->setAccepted(inside.isAccepted());
    }
    refuseOverflow(before);
}

void GuessField::refuseOverflow(const QString &before) {
    // Whatever way Qt took to get there, a field holding more than its maximum takes back the
    // change, and says so through textChanged like any other change.
    if (text().size() > maxLength())
        setText(before);
}

void GuessField::keyPressEvent(QKeyEvent *event) {
    keepCursorInText();
    const QString text = event->text();
    // Control keys (arrows, backspace, Enter, shortcuts) carry no printable text and pass on.
    const bool printable = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(),
                                                          [](QChar c) { return c.isPrint(); });
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (printable && !command && !std::all_of(text.cbegin(), text.cend(), GuessValidator::admits)) {
        QApplication::beep();
        event->accept();
        return;
    }
    const QString before = this->text();
    QLineEdit::keyPressEvent(event);
    refuseOverflow(before);
}

} // namespace plimso
