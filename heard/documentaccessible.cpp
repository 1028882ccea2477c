// A text browser as a screen reader reads it: its text in words (documentreading.h), its
// links as links.
#include "documentaccessible.h"

#include "accessible.h"
#include "documentreading.h"
#include "look/presentation.h"
#include "look/widgetpartaccessible.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextLayout>

#include <memory>

namespace plimso {

namespace {

constexpr const char *ReadableDocument = "plimsoReadableDocument";
// Counts the changes of the browser's document, so that its reading is made again only when
// the text changed.
constexpr const char *DocumentChanges = "plimsoDocumentChanges";
// The link a reader was last told has the focus, or -1.
constexpr const char *FocusedLink = "plimsoFocusedLink";

class DocumentAccessible;

// Where a document range stands on the screen: from the caret place at its start to the one at
// its end, or to the end of the start's line where the range goes on to the next (a link
// broken over two lines); at least one character wide.
QRect screenRect(const QTextBrowser &browser, int start, int end) {
    const int last = browser.document()->characterCount() - 1;
    QTextCursor cursor(browser.document());
    cursor.setPosition(std::clamp(start, 0, last));
    const QRect first = browser.cursorRect(cursor);
    cursor.setPosition(std::clamp(end, 0, last));
    QRect stop = browser.cursorRect(cursor);
    if (stop.top() != first.top()) {
        cursor.setPosition(std::clamp(start, 0, last));
        cursor.movePosition(QTextCursor::EndOfLine);
        stop = browser.cursorRect(cursor);
    }
    QRect rect(first.left(), first.top(), browser.fontMetrics().averageCharWidth(), first.height());
    if (stop.top() == first.top() && stop.left() > first.left())
        rect.setRight(stop.left() - 1);
    return rect.translated(browser.viewport()->mapToGlobal(QPoint(0, 0)));
}

// One link of the document. The links are a fixed set of objects, made as the document first
// needs them and kept for the browser's life, so that a reader never holds a dead one when the
// document is loaded again.
class LinkAccessible : public WidgetPartAccessible<QTextBrowser>,
                       public QAccessibleActionInterface {
public:
    LinkAccessible(QTextBrowser *browser, int index)
        : WidgetPartAccessible(browser)
        , m_index(index) {}

    QString text(QAccessible::Text t) const override {
        const std::optional<DocumentLink> shown = link();
        if (t != QAccessible::Name || !shown)
            return {};
        return shown->Text;
    }
    // A link takes room on the screen only while it has the focus: its text is the
    // browser's, and a reader reviewing the screen would read it twice.
    QRect rect() const override {
        const std::optional<DocumentLink> shown = link();
        if (!shown || !hasFocus())
            return {};
        return screenRect(*m_widget, shown->Start, shown->End);
    }
    QAccessible::Role role() const override { return QAccessible::Link; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override {
        const std::optional<DocumentLink> shown = link();
        if (action == pressAction() && shown)
            emit m_widget->anchorClicked(QUrl(shown->Href));
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    std::optional<DocumentLink> link() const;
    bool hasFocus() const;

private:
    int m_index;
};

class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DocumentAccessible(QTextBrowser *browser)
        : QAccessibleWidget(browser, QAccessible::EditableText) {}
    ~DocumentAccessible() override {
        for (const QAccessible::Id id : std::as_const(m_linkIds))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTextBrowser *browser() const { return static_cast<QTextBrowser *>(widget()); }

    const DocumentReading &reading() const {
        const int changes = browser()->property(DocumentChanges).toInt();
        if (!m_reading || m_readingChanges != changes) {
            m_reading = std::make_unique<DocumentReading>(*browser()->document());
            m_readingChanges = changes;
        }
        return *m_reading;
    }

    // The link whose text the browser's selection is, as Tab leaves it; -1 where none is.
    int selectedLink() const {
        const QTextCursor cursor = browser()->textCursor();
        if (!cursor.hasSelection())
            return -1;
        const QList<DocumentLink> &links = reading().links();
        for (int i = 0; i < links.size(); ++i) {
            if (links.at(i).Start == cursor.selectionStart() &&
                links.at(i).End == cursor.selectionEnd())
                return i;
        }
        return -1;
    }

    QAccessibleInterface *linkInterface(int index) const {
        if (index < 0 || index >= reading().links().size())
            return nullptr;
        while (m_linkIds.size() <= index) {
            auto *link = new LinkAccessible(browser(), int(m_linkIds.size()));
            m_linkIds.append(QAccessible::registerAccessibleInterface(link));
        }
        return QAccessible::accessibleInterface(m_linkIds.at(index));
    }

    // The document position of the start of the line a reader reads after the caret's line
    // (step 1) or before it (step -1); none past either end.
    std::optional<int> lineBeside(int step) const {
        const auto [start, end] = lineAt(cursorPosition());
        if (step > 0)
            return end < characterCount() ? std::optional(reading().positionOf(end)) : std::nullopt;
        if (start <= 0)
            return std::nullopt;
        return reading().positionOf(lineAt(start - 1).first);
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        // While a link has the focus, the text around it has not.
        if (state.focused && selectedLink() >= 0)
            state.focused = false;
        return state;
    }

    // The browser's own parts (its view and scroll bars) first, then the links.
    int childCount() const override {
        return QAccessibleWidget::childCount() + int(reading().links().size());
    }
    QAccessibleInterface *child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        return index < own ? QAccessibleWidget::child(index) : linkInterface(index - own);
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        const int index =
            m_linkIds.indexOf(QAccessible::uniqueId(const_cast<QAccessibleInterface *>(child)));
        if (index >= 0 && index < reading().links().size())
            return QAccessibleWidget::childCount() + index;
        return QAccessibleWidget::indexOfChild(child);
    }

    // Text
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = browser()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = reading().offsetOf(cursor.selectionStart());
        *endOffset = reading().offsetOf(cursor.selectionEnd());
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override {
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(reading().positionOf(startOffset));
        cursor.setPosition(reading().positionOf(endOffset), QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override {
        return reading().offsetOf(browser()->textCursor().position());
    }
    void setCursorPosition(int position) override {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(reading().positionOf(position));
        browser()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override {
        const QString &all = reading().text();
        const int start = std::clamp(startOffset, 0, int(all.size()));
        const int end =
            endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
        return all.mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override {
        const auto [start, end] = rangeAt(offset, type);
        if (type == QAccessible::NoBoundary || start <= 0)
            return answer(start > 0 ? start : 0, start > 0 ? start : 0, startOffset, endOffset);
        const auto before = rangeAt(start - 1, type);
        return answer(before.first, before.second, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override {
        const auto [start, end] = rangeAt(offset, type);
        if (type == QAccessible::NoBoundary || end >= characterCount())
            return answer(end, end, startOffset, endOffset);
        const auto after = rangeAt(end, type);
        return answer(after.first, after.second, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override {
        const auto [start, end] = rangeAt(offset, type);
        return answer(start, end, startOffset, endOffset);
    }
    int characterCount() const override { return int(reading().text().size()); }
    QRect characterRect(int offset) const override {
        const auto [start, end] = reading().positionsOf(offset);
        return screenRect(*browser(), start, std::max(end, start + 1));
    }
    int offsetAtPoint(const QPoint &point) const override {
        const QPoint inView = browser()->viewport()->mapFromGlobal(point);
        if (!browser()->viewport()->rect().contains(inView))
            return -1;
        return reading().offsetOf(browser()->cursorForPosition(inView).position());
    }
    void scrollToSubstring(int startIndex, int) override {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(reading().positionOf(startIndex));
        const QRect place = browser()->cursorRect(cursor);
        if (!browser()->viewport()->rect().contains(place.topLeft()))
            browser()->setTextCursor(cursor);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = offset;
        *endOffset = offset + 1;
        return {};
    }

private:
    QString answer(int start, int end, int *startOffset, int *endOffset) const {
        *startOffset = start;
        *endOffset = end;
        return reading().text().mid(start, end - start);
    }

    // The range of the boundary type that holds the offset.
    std::pair<int, int> rangeAt(int offset, QAccessible::TextBoundaryType type) const {
        const QString &all = reading().text();
        const int size = int(all.size());
        offset = std::clamp(offset, 0, size);
        switch (type) {
        case QAccessible::CharBoundary:
            return {offset, std::min(offset + 1, size)};
        case QAccessible::WordBoundary:
            return boundaryRange(QTextBoundaryFinder::Word, offset);
        case QAccessible::SentenceBoundary:
            return boundaryRange(QTextBoundaryFinder::Sentence, offset);
        case QAccessible::LineBoundary:
            return lineAt(offset);
        case QAccessible::ParagraphBoundary:
            return paragraphAt(offset);
        case QAccessible::NoBoundary:
            break;
        }
        return {0, size};
    }

    std::pair<int, int> boundaryRange(QTextBoundaryFinder::BoundaryType type, int offset) const {
        const QString &all = reading().text();
        QTextBoundaryFinder finder(type, all);
        finder.setPosition(offset);
        const int start = finder.isAtBoundary() ? offset : int(finder.toPreviousBoundary());
        finder.setPosition(offset);
        int end = int(finder.toNextBoundary());
        if (end < 0)
            end = int(all.size());
        return {std::max(start, 0), end};
    }

    std::pair<int, int> paragraphAt(int offset) const {
        const QString &all = reading().text();
        const int start = offset > 0 ? int(all.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1 : 0;
        const int newline = int(all.indexOf(QLatin1Char('\n'), offset));
        return {start, newline < 0 ? int(all.size()) : newline + 1};
    }

    // A row that reads as one line; else the line the document is laid out in, with the line's
    // end where one follows.
    std::pair<int, int> lineAt(int offset) const {
        const QString &all = reading().text();
        const auto withEnd = [&all](int start, int end) {
            if (end < all.size() && all.at(end) == QLatin1Char('\n'))
                ++end;
            return std::pair<int, int>{start, end};
        };
        if (const auto row = reading().rowLineAt(offset))
            return withEnd(row->first, row->second);
        const int position = reading().positionOf(offset);
        const QTextBlock block = browser()->document()->findBlock(position);
        if (block.isValid() && block.layout() && block.layout()->lineCount() > 0) {
            const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
            if (line.isValid()) {
                const int lineStart = block.position() + line.textStart();
                const int start = reading().offsetOf(lineStart);
                const int end = reading().offsetOf(lineStart + line.textLength());
                if (start <= offset && offset < end)
                    return withEnd(start, end);
            }
        }
        return paragraphAt(offset);
    }

    mutable std::unique_ptr<DocumentReading> m_reading;
    mutable int m_readingChanges = -1;
    mutable QList<QAccessible::Id> m_linkIds;
};

DocumentAccessible *documentOf(QTextBrowser *browser) {
    return dynamic_cast<DocumentAccessible *>(QAccessible::queryAccessibleInterface(browser));
}

std::optional<DocumentLink> LinkAccessible::link() const {
    DocumentAccessible *owner = m_widget ? documentOf(m_widget) : nullptr;
    if (!owner || m_index >= owner->reading().links().size())
        return std::nullopt;
    return owner->reading().links().at(m_index);
}

bool LinkAccessible::hasFocus() const {
    DocumentAccessible *owner = m_widget ? documentOf(m_widget) : nullptr;
    return owner && m_widget->hasFocus() && owner->selectedLink() == m_index;
}

QAccessible::State LinkAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.linked = true;
    state.readOnly = true;
    state.invisible = !m_widget || !m_widget->isVisible() || !link();
    state.focused = !state.invisible && hasFocus();
    return state;
}

QAccessibleInterface *documentFactory(const QString &, QObject *object) {
    if (auto *browser = qobject_cast<QTextBrowser *>(object);
        browser && browser->property(ReadableDocument).toBool())
        return new DocumentAccessible(browser);
    return nullptr;
}

// Tab leaves a link selected in the browser: a reader is told the link has the focus, and
// once the selection leaves it, that the browser has it again.
void tellFocusedLink(QTextBrowser *browser) {
    if (!QAccessible::isActive() || !browser->hasFocus())
        return;
    DocumentAccessible *document = documentOf(browser);
    if (!document)
        return;
    const int selected = document->selectedLink();
    const int told = browser->property(FocusedLink).toInt();
    if (selected == told)
        return;
    browser->setProperty(FocusedLink, selected);
    if (selected >= 0) {
        QAccessibleEvent event(document->linkInterface(selected), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    } else {
        retellFocus(browser);
    }
}

// The keys a reader's user moves with.
// - The browser moves among its links on Tab and Shift+Tab without a signal; once it has, a
//   reader is told where it went.
// - While a reader runs, Up and Down move the caret from line to line of what the reader
//   reads. The browser's own move keeps to a table's column, and a line beside another (an
//   example beside its caption) would never be reached.
class KeyWatcher : public QObject {
public:
    explicit KeyWatcher(QTextBrowser *browser)
        : QObject(browser)
        , m_browser(browser) {}

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_browser || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            QMetaObject::invokeMethod(
                m_browser, [browser = m_browser] { tellFocusedLink(browser); },
                Qt::QueuedConnection);
            return false;
        }
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!plain || (key->key() != Qt::Key_Down && key->key() != Qt::Key_Up) ||
            !QAccessible::isActive())
            return false;
        DocumentAccessible *document = documentOf(m_browser);
        const std::optional<int> next =
            document ? document->lineBeside(key->key() == Qt::Key_Down ? 1 : -1) : std::nullopt;
        if (!next)
            return false;
        QTextCursor caret = m_browser->textCursor();
        caret.setPosition(*next);
        m_browser->setTextCursor(caret);
        m_browser->ensureCursorVisible();
        return true;
    }

private:
    QTextBrowser *m_browser;
};

} // namespace

void presentAsReadableDocument(QTextBrowser *browser) {
    installAccessibleFactory(documentFactory);
    browser->setProperty(ReadableDocument, true);
    browser->setProperty(DocumentChanges, 0);
    browser->setProperty(FocusedLink, -1);
    QObject::connect(browser->document(), &QTextDocument::contentsChanged, browser, [browser] {
        browser->setProperty(DocumentChanges, browser->property(DocumentChanges).toInt() + 1);
    });
    QObject::connect(browser, &QTextBrowser::cursorPositionChanged, browser,
                     [browser] { tellFocusedLink(browser); });
    QObject::connect(browser, &QTextBrowser::selectionChanged, browser,
                     [browser] { tellFocusedLink(browser); });
    browser->installEventFilter(new KeyWatcher(browser));
    forgetAccessibleInterface(browser);
}

} // namespace plimso
