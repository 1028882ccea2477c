// A label given its colours shows them over whatever its parent's palette holds, and keeps each
// other colour of its parent's, just as a palette of its own resolved against the parent would.
#include "look/controls.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTest>
#include <QWidget>

namespace {

// The palette a label gets from the plain way of colouring it.
QPalette plainlyColoured(QWidget *parent, const QColor &background, const QColor &text) {
    QLabel label(parent);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    label.setPalette(palette);
    return label.palette();
}

void compareEveryColour(const QPalette &actual, const QPalette &expected) {
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourGroup = QPalette::ColorGroup(group);
            const auto colourRole = QPalette::ColorRole(role);
            QVERIFY2(actual.brush(colourGroup, colourRole) ==
                         expected.brush(colourGroup, colourRole),
                     qPrintable(QStringLiteral("group %1, role %2").arg(group).arg(role)));
        }
    }
}

} // namespace

class TestLabelColours : public QObject {
    Q_OBJECT

private slots:
    void labelKeepsItsParentsOtherColours_data();
    void labelKeepsItsParentsOtherColours();
};

void TestLabelColours::labelKeepsItsParentsOtherColours_data() {
    QTest::addColumn<QPalette>("parentPalette");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QColor yellow(255, 255, 0), black(0, 0, 0), white(255, 255, 255);
    QPalette dark(QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    // The same two colours under parents of different palettes: each label must keep its own
    // parent's other colours, whatever another label with the same two was given.
    QTest::newRow("desktop's palette") << QApplication::palette() << yellow << black;
    QTest::newRow("dark parent, same colours") << dark << yellow << black;
    QTest::newRow("tinted parent, same colours")
        << QPalette(QColor(212, 208, 200)) << yellow << black;
    QTest::newRow("dark parent, other colours") << dark << black << white;
}

void TestLabelColours::labelKeepsItsParentsOtherColours() {
    QFETCH(QPalette, parentPalette);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QWidget parent;
    parent.setPalette(parentPalette);
    QLabel label(&parent);

    plimso::setLabelColours(&label, background, text);
    QVERIFY(label.autoFillBackground());
    compareEveryColour(label.palette(), plainlyColoured(&parent, background, text));
    if (QTest::currentTestFailed())
        return;

    // Coloured again, as a cell is for each new verdict, and back.
    plimso::setLabelColours(&label, text, background);
    compareEveryColour(label.palette(), plainlyColoured(&parent, text, background));
    plimso::setLabelColours(&label, background, text);
    compareEveryColour(label.palette(), plainlyColoured(&parent, background, text));
}

QTEST_MAIN(TestLabelColours)
#include "tst_labelcolours.moc"
