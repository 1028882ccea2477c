#include "helpwindow.h"

#include "heard/documentaccessible.h"
#include "look/dialoglooks.h"
#include "look/texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace plimso {

namespace {

// Where the anchor stands in the document, or -1 where it has none of that name.
int anchorPosition(const QTextDocument &document, const QString &anchor) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(anchor)) {
                return fragment.fragment().position();
            }
        }
    }
    return -1;
}

} // namespace

QString helpFilePath(const QString &binDir) {
    return QDir::cleanPath(binDir + QStringLiteral("/../share/plimso/plimso.hlp"));
}

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent, Qt::Window)
    , m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(helpWindowTitle());
    setAccessibleName(helpWindowTitle());
    setModal(false);
    resize(620, 560);

    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    presentAsReadableDocument(m_browser);
    m_browser->setAccessibleName(helpTextSpoken());
    // A caret the arrow keys move lets a screen reader read the help line by line.
    m_browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // Links inside the help are followed here; the browser on its own would try to load the
    // .hlp file again by its suffix and not take it for HTML.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);

    // The browser fills the window, which the player may resize to read.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
}

void HelpWindow::showTopic(const QString &filePath, const QString &anchor) {
    show();
    raise();
    activateWindow();

    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        //: %1 is the help file's path, %2 why it could not be read
        report(HelpWindowText::tr("The help file \"%1\" could not be opened: %2.")
                   .arg(QDir::toNativeSeparators(filePath), file.errorString()));
        return;
    }
    const QString html = QString::fromUtf8(file.readAll());

    const QString folder = QFileInfo(filePath).absolutePath();
    m_browser->setSearchPaths({folder});
    m_browser->document()->setBaseUrl(QUrl::fromLocalFile(folder + QLatin1Char('/')));
    m_browser->setHtml(html);

    if (anchorPosition(*m_browser->document(), anchor) < 0) {
        //: %1 is the help file's path, %2 the name of the part of the help asked for
        report(HelpWindowText::tr("The help file \"%1\" has no topic \"%2\".")
                   .arg(QDir::toNativeSeparators(filePath), anchor));
        return;
    }
    m_file = filePath;
    m_topic = anchor;
    goToTopic(anchor);
}

void HelpWindow::goToTopic(const QString &anchor) {
    QTextCursor caret(m_browser->document());
    caret.setPosition(anchorPosition(*m_browser->document(), anchor));
    m_browser->setTextCursor(caret);
    m_browser->scrollToAnchor(anchor);
    m_browser->setFocus();
}

void HelpWindow::followLink(const QUrl &link) {
    if (link.hasFragment() && link.path().isEmpty() &&
        anchorPosition(*m_browser->document(), link.fragment()) >= 0) {
        m_topic = link.fragment();
        goToTopic(m_topic);
    }
}

void HelpWindow::report(const QString &message) {
    m_file.clear();
    m_topic.clear();
    m_browser->setPlainText(message);
}

} // namespace plimso
