// The windows under a real window manager on X11: where each dialog stands at every showing, and
// what the fixed windows ask of the window manager for their frames.
//
// Run it on a display of its own with a window manager: windowmanager/desktop.sh openbox
// tst_windowframes.
// Where PLIMSO_FRAME_PICTURES names a folder, each dialog's title bar is saved there as the
// window manager drew it, named after the window manager and the dialog.
#include "app/frmMain.h"
#include "look/framehints.h"
#include "look/messagebox.h"
#include "windowfixture.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

using namespace plimso;

Q_DECLARE_METATYPE(plimso::MotifHints)

namespace {

constexpr int FixedTime = 45'296'789;
constexpr int MostWordsToAWin = 40;

// The Motif hints' bits, as the Motif window manager defines them.
enum : std::uint32_t {
    HintsFunctions = 1U << 0,
    HintsDecorations = 1U << 1,
    FunctionAll = 1U << 0,
    FunctionResize = 1U << 1,
    FunctionMove = 1U << 2,
    FunctionMinimise = 1U << 3,
    FunctionMaximise = 1U << 4,
    FunctionClose = 1U << 5,
    DecorationAll = 1U << 0,
    DecorationBorder = 1U << 1,
    DecorationResizeHandles = 1U << 2,
    DecorationTitle = 1U << 3,
    DecorationMenu = 1U << 4,
    DecorationMinimise = 1U << 5,
    DecorationMaximise = 1U << 6,
};

// WM_NORMAL_HINTS: its flags, then the minimum and maximum sizes at these places.
constexpr std::uint32_t MinimumSizeGiven = 1U << 4;
constexpr std::uint32_t MaximumSizeGiven = 1U << 5;
constexpr int MinimumSizeAt = 5;
constexpr int MaximumSizeAt = 7;

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

// What the X server holds for a window, read over Qt's own connection to it.
class X11 {
public:
    X11() {
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 && QGuiApplication::platformName() == QLatin1String("xcb"))
            m_connection = x11->connection();
        if (m_connection)
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }

    bool available() const { return m_connection != nullptr; }

    xcb_atom_t atom(const char *name) const {
        const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, false, uint16_t(qstrlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QString atomName(xcb_atom_t atom) const {
        const ReplyPtr<xcb_get_atom_name_reply_t> reply(
            xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr));
        if (!reply)
            return {};
        return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                   xcb_get_atom_name_name_length(reply.get()));
    }

    // A property of 32-bit items, empty where the window has none.
    QList<std::uint32_t> property(xcb_window_t window, const char *name) const {
        const ReplyPtr<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, false, window, atom(name),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr));
        if (!reply || reply->format != 32)
            return {};
        const auto *items = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
        return QList<std::uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
    }

    QString windowManagerName() const {
        const QList<std::uint32_t> check = property(m_root, "_NET_SUPPORTING_WM_CHECK");
        if (check.isEmpty())
            return {};
        const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, false, check.first(), atom("_NET_WM_NAME"),
                             XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr));
        if (!reply)
            return {};
        return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    }

    // The client area on the screen, once the window is mapped inside a frame of the window
    // manager's.
    std::optional<QRect> framedClientArea(xcb_window_t window) const {
        const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        const ReplyPtr<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !tree ||
            tree->parent == m_root || frameExtents(window).isNull())
            return std::nullopt;
        const ReplyPtr<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
        const ReplyPtr<xcb_get_geometry_reply_t> size(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        if (!place || !size)
            return std::nullopt;
        return QRect(place->dst_x, place->dst_y, size->width, size->height);
    }

    QMargins frameExtents(xcb_window_t window) const {
        const QList<std::uint32_t> extents = property(window, "_NET_FRAME_EXTENTS");
        if (extents.size() != 4)
            return {};
        return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
    }

    MotifHints motifHints(xcb_window_t window) const {
        const QList<std::uint32_t> items = property(window, "_MOTIF_WM_HINTS");
        MotifHints hints;
        if (items.size() >= 3) {
            hints.Flags = items[0];
            hints.Functions = items[1];
            hints.Decorations = items[2];
        }
        return hints;
    }

    // What the window manager lets the player do with the window.
    QStringList allowedActions(xcb_window_t window) const {
        QStringList actions;
        for (const std::uint32_t action : property(window, "_NET_WM_ALLOWED_ACTIONS"))
            actions << atomName(action).remove(QStringLiteral("_NET_WM_ACTION_"));
        return actions;
    }

    // Whether the window manager frames a window that appears now. As it starts, it says it
    // runs before it takes on new windows, and a window that appears in between stays
    // unframed: a fresh probe is shown until one is framed.
    bool windowManagerFramesNewWindows() const {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        for (int attempt = 0; attempt < 20; ++attempt) {
            const xcb_window_t probe = xcb_generate_id(m_connection);
            xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, probe, m_root, 0, 0, 10, 10, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
            xcb_map_window(m_connection, probe);
            xcb_flush(m_connection);
            const bool framed = QTest::qWaitFor(
                [&] {
                    const ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(
                        m_connection, xcb_query_tree(m_connection, probe), nullptr));
                    return tree && tree->parent != m_root;
                },
                500);
            xcb_destroy_window(m_connection, probe);
            xcb_flush(m_connection);
            if (framed)
                return true;
        }
        return false;
    }

    // As the frame's close box does: the window manager asks the window to close.
    void closeThroughWindowManager(xcb_window_t window) const {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("_NET_CLOSE_WINDOW");
        message.data.data32[1] = 2; // from a pager, which acts for the player
        xcb_send_event(m_connection, false, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

xcb_window_t xWindow(const QWidget *window) {
    return xcb_window_t(window->internalWinId());
}

// Opens one of the window's dialogs, which shows modally until it is answered.
using Opener = std::function<void(TForm1 &)>;

void playToAWin(TForm1 &window) {
    for (int word = 0; word < MostWordsToAWin; ++word) {
        const int wordCount = window.state().WordCount;
        windowfixture::typeGuess(window, window.state().SecretWord);
        QTest::keyClick(window.findChild<QPushButton *>(QStringLiteral("btnPanelYes")),
                        Qt::Key_Return);
        // Back from a winner's dialog, a new game has begun.
        if (window.state().WordCount != wordCount + 1)
            return;
    }
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestWindowFrames : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hintsLoseResizingAlone_data();
    void hintsLoseResizingAlone();
    void dialogStandsCentredAtEveryShowing_data();
    void dialogStandsCentredAtEveryShowing();
    void mainWindowKeepsItsButtonsWithoutResizing();

private:
    // Checks what the window asks for: a frame of the given size, never resized, and the
    // minimise and maximise buttons where `withButtons`.
    void verifyFixedFrame(xcb_window_t window, QSize size, bool withButtons);
    // Waits until the window manager has framed the window and left it where it stands.
    std::optional<QRect> settledClientArea(xcb_window_t window);
    void saveTitleBar(xcb_window_t window, const QRect &clientArea, const QString &name);

    X11 m_x11;
    QTemporaryDir m_store;
    std::unique_ptr<TForm1> m_window;
};

void TestWindowFrames::initTestCase() {
    QVERIFY(windowfixture::useStoreIn(m_store));
    if (m_x11.available()) {
        QVERIFY2(QTest::qWaitFor([this] { return !m_x11.windowManagerName().isEmpty(); }, 10'000),
                 "no window manager runs on the display");
        QVERIFY(m_x11.windowManagerFramesNewWindows());
    }
}

void TestWindowFrames::init() {
    if (QByteArray(QTest::currentTestFunction()).startsWith("hints"))
        return;
    if (!m_x11.available())
        QSKIP("needs an X11 display with a window manager (see windowmanager/desktop.sh)");
    QVERIFY(windowfixture::openWindow(m_window, FixedTime));
}

void TestWindowFrames::cleanup() {
    m_window.reset();
}

void TestWindowFrames::hintsLoseResizingAlone_data() {
    QTest::addColumn<MotifHints>("asked");
    QTest::addColumn<MotifHints>("fixed");
    const std::uint32_t both = HintsFunctions | HintsDecorations;
    // As Qt asks for a dialog with a close box, and for a main window.
    QTest::newRow("dialog") << MotifHints{both, FunctionClose | FunctionMove | FunctionResize,
                                          DecorationBorder | DecorationResizeHandles |
                                              DecorationTitle}
                            << MotifHints{both, FunctionClose | FunctionMove,
                                          DecorationBorder | DecorationTitle};
    const std::uint32_t buttons = FunctionMinimise | FunctionMaximise | FunctionClose;
    const std::uint32_t decorations = DecorationBorder | DecorationTitle | DecorationMenu |
                                      DecorationMinimise | DecorationMaximise;
    QTest::newRow("main window") << MotifHints{both, buttons | FunctionMove | FunctionResize,
                                               decorations | DecorationResizeHandles}
                                 << MotifHints{both, buttons | FunctionMove, decorations};
    // Left to the window manager, everything is given: all but resizing is asked for.
    QTest::newRow("nothing asked")
        << MotifHints{}
        << MotifHints{both, FunctionAll | FunctionResize, DecorationAll | DecorationResizeHandles};
    QTest::newRow("all but minimising")
        << MotifHints{both, FunctionAll | FunctionMinimise, DecorationAll | DecorationMinimise}
        << MotifHints{both, FunctionAll | FunctionMinimise | FunctionResize,
                      DecorationAll | DecorationMinimise | DecorationResizeHandles};
}

void TestWindowFrames::hintsLoseResizingAlone() {
    QFETCH(MotifHints, asked);
    QFETCH(MotifHints, fixed);
    const MotifHints made = withoutResizing(asked);
    QCOMPARE(made.Flags, fixed.Flags);
    QCOMPARE(made.Functions, fixed.Functions);
    QCOMPARE(made.Decorations, fixed.Decorations);
}

void TestWindowFrames::verifyFixedFrame(xcb_window_t window, QSize size, bool withButtons) {
    const MotifHints hints = m_x11.motifHints(window);
    QVERIFY(hints.Flags & HintsFunctions);
    QVERIFY(hints.Flags & HintsDecorations);
    // "All" would turn the other bits into those left out.
    QCOMPARE(hints.Functions & FunctionAll, 0U);
    QCOMPARE(hints.Decorations & DecorationAll, 0U);
    QCOMPARE(hints.Functions & FunctionResize, 0U);
    QCOMPARE(hints.Decorations & DecorationResizeHandles, 0U);
    QCOMPARE(hints.Functions & (FunctionMove | FunctionClose), FunctionMove | FunctionClose);
    QCOMPARE(hints.Decorations & (DecorationBorder | DecorationTitle),
             DecorationBorder | DecorationTitle);
    const std::uint32_t buttonFunctions = withButtons ? FunctionMinimise | FunctionMaximise : 0;
    const std::uint32_t buttonDecorations =
        withButtons ? DecorationMinimise | DecorationMaximise : 0;
    QCOMPARE(hints.Functions & (FunctionMinimise | FunctionMaximise), buttonFunctions);
    QCOMPARE(hints.Decorations & (DecorationMinimise | DecorationMaximise), buttonDecorations);

    const QList<std::uint32_t> sizes = m_x11.property(window, "WM_NORMAL_HINTS");
    QVERIFY(sizes.size() > MaximumSizeAt + 1);
    QCOMPARE(sizes[0] & (MinimumSizeGiven | MaximumSizeGiven), MinimumSizeGiven | MaximumSizeGiven);
    QCOMPARE(QSize(int(sizes[MinimumSizeAt]), int(sizes[MinimumSizeAt + 1])), size);
    QCOMPARE(QSize(int(sizes[MaximumSizeAt]), int(sizes[MaximumSizeAt + 1])), size);

    // The window manager offers neither: a window of fixed size cannot be maximised.
    const QStringList actions = m_x11.allowedActions(window);
    QVERIFY2(actions.contains(QStringLiteral("CLOSE")), qPrintable(actions.join(u' ')));
    for (const char *refused : {"RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"})
        QVERIFY2(!actions.contains(QLatin1String(refused)), qPrintable(actions.join(u' ')));
}

std::optional<QRect> TestWindowFrames::settledClientArea(xcb_window_t window) {
    std::optional<QRect> last;
    int unchanged = 0;
    const bool settled = QTest::qWaitFor(
        [&] {
            const std::optional<QRect> now = m_x11.framedClientArea(window);
            unchanged = now && now == last ? unchanged + 1 : 0;
            last = now;
            return unchanged >= 5;
        },
        10'000);
    return settled ? last : std::nullopt;
}

void TestWindowFrames::saveTitleBar(xcb_window_t window, const QRect &clientArea,
                                    const QString &name) {
    const QString folder = qEnvironmentVariable("PLIMSO_FRAME_PICTURES");
    if (folder.isEmpty())
        return;
    const QMargins frame = m_x11.frameExtents(window);
    const QRect titleBar(clientArea.left() - frame.left(), clientArea.top() - frame.top(),
                         clientArea.width() + frame.left() + frame.right(), frame.top());
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
        0, titleBar.x(), titleBar.y(), titleBar.width(), titleBar.height());
    const QString file = QDir(folder).filePath(
        QStringLiteral("%1-%2.png").arg(m_x11.windowManagerName().toLower(), name));
    QVERIFY2(QDir().mkpath(folder) && picture.save(file), qPrintable(file));
}

void TestWindowFrames::dialogStandsCentredAtEveryShowing_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("caption");
    QTest::newRow("best scores") << Opener(&TForm1::BestScores1Click)
                                 << QStringLiteral("Plimso Best Scores");
    QTest::newRow("about") << Opener(&TForm1::AboutClick) << QStringLiteral("About Plimso");
    QTest::newRow("winner") << Opener(playToAWin) << QStringLiteral("We Have A Winner");
    // A new box for each message, of a size of its own.
    QTest::newRow("message box") << Opener([](TForm1 &window) {
        showMessageBox(&window, QMessageBox::Information, QStringLiteral("A message"));
    }) << QStringLiteral("Plimso");
}

void TestWindowFrames::dialogStandsCentredAtEveryShowing() {
    QFETCH(Opener, open);
    QFETCH(QString, caption);
    QSize size;
    const QPoint screenCentre = m_window->screen()->availableGeometry().center();
    QList<QRect> places;
    for (int showing = 1; showing <= 3; ++showing) {
        bool answered = false;
        // Answers the dialog from inside its own event loop, as a player would.
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog || !dialog->isVisible())
                return;
            poll->deleteLater();
            poll->stop();
            answered = true;
            const xcb_window_t window = xWindow(dialog);
            [&] {
                QCOMPARE(dialog->windowTitle(), caption);
                const std::optional<QRect> place = settledClientArea(window);
                QVERIFY2(place, "the window manager did not frame the dialog");
                // Read once the dialog stands still: on a busy machine a message box may be
                // seen visible before it has taken the size of its text.
                size = dialog->size();
                places << *place;
                verifyFixedFrame(window, size, false);
                if (showing == 1)
                    saveTitleBar(window, *place,
                                 QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
            }();
            // Closed as by its close box, or at once where a check failed.
            if (QTest::currentTestFailed())
                dialog->close();
            else
                m_x11.closeThroughWindowManager(window);
        });
        poll->start(10);
        open(*m_window);
        QVERIFY2(answered, qPrintable(QStringLiteral("showing %1 did not appear").arg(showing)));
        if (QTest::currentTestFailed())
            return;
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
    }
    QCOMPARE(places.size(), 3);
    QCOMPARE(places[1], places[0]);
    QCOMPARE(places[2], places[0]);
    QCOMPARE(places[0].size(), size);
    const QPoint offCentre = places[0].center() - screenCentre;
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("centre %1, %2 off the screen's")
                            .arg(offCentre.x())
                            .arg(offCentre.y())));
}

void TestWindowFrames::mainWindowKeepsItsButtonsWithoutResizing() {
    const xcb_window_t window = xWindow(m_window.get());
    const std::optional<QRect> place = settledClientArea(window);
    QVERIFY(place);
    verifyFixedFrame(window, place->size(), true);
}

QTEST_MAIN(TestWindowFrames)
#include "tst_windowframes.moc"
