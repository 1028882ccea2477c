// The yardstick for the game's start-up: a bare Qt window of the game's size with a menu bar and
// 36 labels and nothing else. With --line-edit it also holds a focused line edit, whose blinking
// cursor is the least idle work a window with a text field does.
//
// With --game-faces the same labels are drawn in the three faces the game's first frame draws
// in: its family at 11 px for the window and five labels, at 13 px bold for six (as the game's
// captions) and at 16 px bold for 25 (as a card's numbers). `make bench` does not run it; it
// shows what the faces alone cost a window, counted as the README says.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The game's family: the first of these that is installed.
QString gameFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const char *name : {"MS Sans Serif", "Liberation Sans", "Arial"}) {
        if (installed.contains(QLatin1String(name), Qt::CaseInsensitive))
            return QLatin1String(name);
    }
    return {};
}

QFont face(const QString &family, int pixels, QFont::Weight weight) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const bool withLineEdit = arguments.contains(QStringLiteral("--line-edit"));
    const bool gameFaces = arguments.contains(QStringLiteral("--game-faces"));
    const QString family = gameFaces ? gameFamily() : QString();
    if (gameFaces)
        QApplication::setFont(face(family, 11, QFont::Normal));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto *client = new QWidget;
    client->setFixedSize(429, 407);
    window.setCentralWidget(client);

    // As many menus as the game has, each with a couple of items.
    for (const char *caption : {"&File", "&Edit", "&View", "&Options", "&Help"}) {
        QMenu *menu = window.menuBar()->addMenu(QString::fromLatin1(caption));
        menu->addAction(QStringLiteral("&First"));
        menu->addAction(QStringLiteral("&Second"));
    }

    constexpr int side = 6;
    constexpr int numbers = 25;
    constexpr int captions = 6;
    for (int i = 0; i < side * side; ++i) {
        auto *label = new QLabel(QString::number(i + 1), client);
        label->setGeometry(8 + 32 * (i % side), 8 + 32 * (i / side), 25, 25);
        if (gameFaces && i < numbers)
            label->setFont(face(family, 16, QFont::Bold));
        else if (gameFaces && i < numbers + captions)
            label->setFont(face(family, 13, QFont::Bold));
    }

    if (withLineEdit) {
        auto *edit = new QLineEdit(client);
        edit->setGeometry(70, 250, 91, 21);
        edit->setFocus();
    }

    window.show();
    return QApplication::exec();
}
