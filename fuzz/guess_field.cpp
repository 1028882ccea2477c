// Any sequence of keys, pasted, dropped and composed text typed into the guess field of the real
// main window, with a guess checked whenever the field holds a whole word. After every step
// the field holds no more than the word length, only lower-case letters of the Western Windows
// code page and the four marks, the game's model holds what the field shows, and a checked
// guess puts into the grid exactly the letters that the field showed.
//
// Each step takes one byte for its kind and what it needs of the bytes after it. Return and
// Enter are left to the step that checks a guess, and only a guess of the whole length is
// checked: a short one would open a message box and wait for a player. Only the first
// MaxSteps steps of an input count, so that a long input from another corpus replays quickly.
#include "fuzzsupport.h"

#include "app/frmMain.h"
#include "app/guessfield.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCharFormat>

#include <cstdio>
#include <memory>

using namespace plimso;
using namespace plimso::fuzz;

namespace {

constexpr int MaxSteps = 400;

// Bytes of an input, taken from the front; zero once they run out.
class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_left(size) {}
    bool empty() const { return m_left == 0; }
    std::uint8_t next() {
        if (m_left == 0)
            return 0;
        --m_left;
        return *m_data++;
    }
    char16_t unit() {
        const std::uint8_t low = next();
        return char16_t(low | next() << 8);
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_left;
};

// Characters that test the field's rules, beside any code unit at all: both cases of the code
// page's letters, marks it refuses, letters whose lower case is longer or lies outside it,
// combining marks and a character beyond 16 bits.
const QString Interesting = QStringLiteral(
    "aZ ,-.;!?'0 9\u00C0\u00E0\u00C9\u00D7\u00F7\u00DF\u00AA\u00B5\u00BA\u00FF\u0160\u0161"
    "\u0152\u0153\u017D\u017E\u0178\u0192\u0130\u0131\u1E9E\u01C5\u03A3\u0301\u00A0\u200B"
    "\uFEFF\U0001F600");

QString textFrom(Bytes &bytes) {
    QString text;
    for (int count = bytes.next() % 12; count > 0; --count) {
        const std::uint8_t pick = bytes.next();
        if (pick < 0x80)
            text += QChar(pick); // ASCII, controls included
        else if (pick < 0xC0)
            text += Interesting.at((pick - 0x80) % Interesting.size());
        else
            text += QChar(bytes.unit());
    }
    return text;
}

// The keys that edit or move without printing: deletions, moves, selections, undo and redo,
// cut, copy and paste, by their usual shortcuts.
struct Command {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
};
constexpr Command Commands[] = {
    {Qt::Key_Backspace, Qt::NoModifier},
    {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},
    {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Home, Qt::ShiftModifier},
    {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::ShiftModifier},
    {Qt::Key_Delete, Qt::ShiftModifier},
    {Qt::Key_Backspace, Qt::ControlModifier},
    {Qt::Key_Delete, Qt::ControlModifier},
    {Qt::Key_K, Qt::ControlModifier},
    {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Insert, Qt::NoModifier},
    {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_Tab, Qt::NoModifier},
    {Qt::Key_Up, Qt::NoModifier},
};

Qt::KeyboardModifiers modifiersFrom(std::uint8_t bits) {
    Qt::KeyboardModifiers modifiers;
    if (bits & 1)
        modifiers |= Qt::ShiftModifier;
    if (bits & 2)
        modifiers |= Qt::ControlModifier;
    if (bits & 4)
        modifiers |= Qt::AltModifier;
    if (bits & 8)
        modifiers |= Qt::KeypadModifier;
    return modifiers;
}

void press(QWidget *field, int key, Qt::KeyboardModifiers modifiers, const QString &text) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(field, &up);
}

// A printable key: the key code of its character where it has one, any modifiers.
void typeKey(QWidget *field, Bytes &bytes) {
    const std::uint8_t how = bytes.next();
    QString text = textFrom(bytes).left(how & 0x10 ? 2 : 1);
    const int key = text.isEmpty() ? 0 : QChar(text.at(0)).toUpper().unicode();
    if (qEnvironmentVariableIsSet("FUZZ_TRACE"))
        std::fprintf(stderr, "key %#x, modifiers %#x, text %s\n", key, unsigned(modifiersFrom(how)),
                     qPrintable(quoted(text)));
    press(field, key, modifiersFrom(how), text);
}

// Text composed by an input method, in the shapes that real ones send: a composition is
// underlined and has its cursor at its end (ibus, fcitx5, Wayland's text input); it ends with
// the text it commits in the same event (Wayland's text input) or in one of its own (ibus,
// fcitx5, Qt's compose keys), which may also replace text around the cursor (an input method
// deleting what it corrects); a commit may put the cursor or a selection somewhere
// (text input v1 and v2 tell where the cursor goes).
void compose(QWidget *field, Bytes &bytes) {
    const std::uint8_t how = bytes.next();
    const QString preedit = how & 1 ? textFrom(bytes) : QString();
    const QString commit = textFrom(bytes);
    const int from = int(std::int8_t(bytes.next())) % 8;
    const int length = bytes.next() % 8;
    QList<QInputMethodEvent::Attribute> attributes;
    if (!preedit.isEmpty()) {
        QTextCharFormat underlined;
        underlined.setFontUnderline(true);
        attributes.append({QInputMethodEvent::TextFormat, 0, int(preedit.size()), underlined});
        attributes.append({QInputMethodEvent::Cursor, int(preedit.size()), 1, QVariant()});
    }
    if (how & 0x80) {
        const int start = bytes.next() % 12;
        attributes.append(
            {QInputMethodEvent::Selection, start, int(std::int8_t(bytes.next())) % 4, QVariant()});
    }
    const bool apart = how & 0x08;
    if (qEnvironmentVariableIsSet("FUZZ_TRACE"))
        std::fprintf(stderr, "composing %s, committing %s over %d from %d%s, %d attributes\n",
                     qPrintable(quoted(preedit)), qPrintable(quoted(commit)), length, from,
                     apart ? " first" : "", int(attributes.size()));
    if (apart) {
        QInputMethodEvent committed;
        committed.setCommitString(commit, from, length);
        QCoreApplication::sendEvent(field, &committed);
        QInputMethodEvent composing(preedit, attributes);
        QCoreApplication::sendEvent(field, &composing);
    } else {
        QInputMethodEvent event(preedit, attributes);
        event.setCommitString(commit, from, length);
        QCoreApplication::sendEvent(field, &event);
    }
}

void drop(QLineEdit *field, Bytes &bytes) {
    QMimeData data;
    data.setText(textFrom(bytes));
    const QPointF at(bytes.next() % (field->width() + 1), field->height() / 2);
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(field, &move);
    QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &event);
}

// Lower-case letters of the Western Windows code page (1252): a to z, the Latin-1 letters
// from the feminine ordinal to y with diaeresis but for the division sign, and the five that
// the code page adds.
bool isGuessCharacter(QChar ch) {
    const char16_t c = ch.unicode();
    return c == u' ' || c == u',' || c == u'-' || c == u'.' || (c >= u'a' && c <= u'z') ||
           c == 0xAA || c == 0xB5 || c == 0xBA || (c >= 0xDF && c <= 0xFF && c != 0xF7) ||
           c == 0x0153 || c == 0x0161 || c == 0x017E || c == 0x0192;
}

struct Game {
    std::unique_ptr<TForm1> Window;
    QLineEdit *Field = nullptr;
};

Game &game() {
    // Never destroyed: at exit the libraries' own state that the window needs goes first.
    static Game &game = *new Game;
    if (!game.Window) {
        game.Window = std::make_unique<TForm1>([] { return 12 * 3600 * 1000; });
        game.Window->show();
        game.Field = game.Window->findChild<QLineEdit *>(QStringLiteral("edtGuess"));
        require(game.Field, [] { return QStringLiteral("the window has no edtGuess"); });
    }
    return game;
}

void checkField(const Game &game) {
    const QLineEdit &field = *game.Field;
    const QString text = field.text();
    require(field.maxLength() == game.Window->settings().WordLength, [&] {
        return QStringLiteral("the field takes %1 characters for words of %2")
            .arg(field.maxLength())
            .arg(game.Window->settings().WordLength);
    });
    require(text.size() <= field.maxLength(), [&] {
        return QStringLiteral("the field holds %1, longer than %2")
            .arg(quoted(text))
            .arg(field.maxLength());
    });
    require(std::all_of(text.cbegin(), text.cend(), isGuessCharacter),
            [&] { return QStringLiteral("the field holds %1").arg(quoted(text)); });
    require(field.displayText() == text, [&] {
        return QStringLiteral("the field shows %1 but holds %2")
            .arg(quoted(field.displayText()), quoted(text));
    });
    require(game.Window->state().GuessText == text, [&] {
        return QStringLiteral("the game holds the guess %1 while the field shows %2")
            .arg(quoted(game.Window->state().GuessText), quoted(text));
    });
}

// A whole word is checked as Enter would check it, and the grid's row then holds its letters.
void checkGuess(Game &game) {
    const GameState &state = game.Window->state();
    const QString shown = game.Field->text();
    if (shown.size() != game.Window->settings().WordLength || state.PanelYesVisible ||
        state.PanelSorryVisible || state.GuessRow > GridRows)
        return;
    const int row = state.GuessRow;
    game.Window->EnterGuessClick();
    for (int column = 1; column <= shown.size(); ++column)
        require(state.gridCell(row, column).Letter == shown.at(column - 1), [&] {
            return QStringLiteral("the guess %1 went into row %2 as %3 at column %4")
                .arg(quoted(shown))
                .arg(row)
                .arg(quoted(state.gridCell(row, column).Letter))
                .arg(column);
        });
}

} // namespace

// Fontconfig's caches live until the application is destroyed, which it never is here.
extern "C" const char *__lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window's best scores go to a folder of this run, never to the player's own.
    static const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    // Qt takes arguments of its own from the command line; libFuzzer's are not for it.
    static int argc = 1;
    static char name[] = "fuzz_guess_field";
    static char *argv[] = {name, nullptr};
    // Like the window, never destroyed: at exit the libraries' own state goes first.
    static const QApplication *application = new QApplication(argc, argv);
    Q_UNUSED(application);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Bytes bytes(data, size);
    Game &current = game();
    // A word found in the last input would need its Continue, which may win and open the winner
    // dialog: a new window instead. A word failed only passes the turn.
    if (current.Window->state().PanelYesVisible)
        current.Window.reset();
    game();
    if (current.Window->state().PanelSorryVisible)
        current.Window->btnPanelSorryClick();
    // Nothing of the last input may carry over: the word length, the game, a composition under
    // way, the text with its undo history, the clipboard.
    current.Window->N05Click();
    current.Window->NewGameClick();
    QInputMethodEvent ended;
    QCoreApplication::sendEvent(current.Field, &ended);
    current.Field->setText(QString());
    QGuiApplication::clipboard()->clear();
    // FUZZ_TRACE=1 prints each step and what the field then holds.
    static const bool trace = qEnvironmentVariableIsSet("FUZZ_TRACE");
    for (int step = 0; step < MaxSteps && !bytes.empty(); ++step) {
        Game &g = current;
        const int kind = bytes.next() % 8;
        switch (kind) {
        case 0:
        case 1:
            typeKey(g.Field, bytes);
            break;
        case 2: {
            const Command &command = Commands[bytes.next() % std::size(Commands)];
            press(g.Field, command.Key, command.Modifiers, QString());
            break;
        }
        case 3:
            QGuiApplication::clipboard()->setText(textFrom(bytes));
            press(g.Field, Qt::Key_V, Qt::ControlModifier, QString());
            break;
        case 4:
            compose(g.Field, bytes);
            break;
        case 5:
            drop(g.Field, bytes);
            break;
        case 6:
            checkGuess(g);
            break;
        case 7: {
            using Handler = void (TForm1::*)();
            constexpr Handler Lengths[] = {&TForm1::N05Click, &TForm1::N06Click, &TForm1::N07Click};
            (g.Window.get()->*Lengths[bytes.next() % 3])();
            break;
        }
        }
        if (trace)
            std::fprintf(stderr, "step %d, kind %d: %s, cursor at %d\n", step, kind,
                         qPrintable(quoted(g.Field->text())), g.Field->cursorPosition());
        checkField(g);
    }
    return 0;
}
