// The yardstick for the game's start-up: a bare Qt window of the game's size with a menu bar and
// 36 labels and nothing else. With --line-edit it also holds a focused line edit, whose blinking
// cursor is the least idle work a window with a text field does.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const bool withLineEdit = QApplication::arguments().contains(QStringLiteral("--line-edit"));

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
    for (int i = 0; i < side * side; ++i) {
        auto *label = new QLabel(QString::number(i + 1), client);
        label->setGeometry(8 + 32 * (i % side), 8 + 32 * (i / side), 25, 25);
    }

    if (withLineEdit) {
        auto *edit = new QLineEdit(client);
        edit->setGeometry(70, 250, 91, 21);
        edit->setFocus();
    }

    window.show();
    return QApplication::exec();
}
