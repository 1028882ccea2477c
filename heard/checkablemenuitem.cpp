#include "checkablemenuitem.h"

#include "look/presentation.h"
#include "look/texts.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace plimso {

namespace {

constexpr const char *SaysCheckState = "plimsoSaysCheckState";

QMenu *menuOf(const QAction *item) {
    for (QObject *owner : item->associatedObjects()) {
        if (auto *menu = qobject_cast<QMenu *>(owner))
            return menu;
    }
    return nullptr;
}

// The caption as it shows: the access key's "&" dropped, "&&" read as "&".
QString shownCaption(const QString &caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

// Everything of Qt's own menu item that a reader uses, and the description "not checked".
class CheckableMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit CheckableMenuItemAccessible(QAction *item)
        : m_item(item) {}

    bool isValid() const override { return m_item && menu(); }
    QObject *object() const override { return m_item; }
    QWindow *window() const override { return menu() ? menu()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(menu());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QRect rect() const override {
        QMenu *owner = menu();
        if (!owner)
            return {};
        return owner->actionGeometry(m_item).translated(owner->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        QMenu *owner = menu();
        if (!m_item || !owner)
            return state;
        state.invisible = !owner->isVisible() || !m_item->isVisible();
        state.focused = owner->activeAction() == m_item;
        state.disabled = !m_item->isEnabled();
        state.checkable = true;
        state.checked = m_item->isChecked();
        return state;
    }
    QString text(QAccessible::Text t) const override {
        if (!m_item)
            return {};
        switch (t) {
        case QAccessible::Name:
            return shownCaption(m_item->text());
        case QAccessible::Description:
            //: An option of the menu, to a screen reader, while it is not chosen
            return m_item->isChecked() ? QString() : MainMenuText::tr("not checked");
        case QAccessible::Accelerator:
            return m_item->shortcut().toString();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction() && m_item && m_item->isEnabled())
            m_item->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QMenu *menu() const { return m_item ? menuOf(m_item) : nullptr; }

    QPointer<QAction> m_item;
};

QAccessibleInterface *checkableMenuItemFactory(const QString &, QObject *object) {
    auto *item = qobject_cast<QAction *>(object);
    if (item && item->property(SaysCheckState).toBool() && menuOf(item))
        return new CheckableMenuItemAccessible(item);
    return nullptr;
}

} // namespace

void presentCheckState(QAction *item) {
    installAccessibleFactory(checkableMenuItemFactory);
    item->setProperty(SaysCheckState, true);
    // Qt's own item may be in the cache already; the next query then builds this one.
    forgetAccessibleInterface(item);
}

} // namespace plimso
