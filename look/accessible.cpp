#include "accessible.h"
#include "widgetpartaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHash>
#include <QTableWidget>

namespace plimso {
namespace {

// An object on the accessibility bus, as its events name the application that sends them.
struct BusObject {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const BusObject &object) {
    argument.beginStructure();
    argument << object.service << object.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, BusObject &object) {
    argument.beginStructure();
    argument >> object.service >> object.path;
    argument.endStructure();
    return argument;
}

} // namespace
} // namespace plimso

Q_DECLARE_METATYPE(plimso::BusObject)

namespace plimso {

namespace {

constexpr const char *PresentedAs = "plimsoPresentedAs";
enum class Presentation { Group = 1, ReadOnlyTable };

class ReadOnlyTableAccessible;

// One cell of a read-only table. Cells have no object of their own; the table owns them.
class CellAccessible : public WidgetPartAccessible<QTableWidget>,
                       public QAccessibleTableCellInterface {
public:
    CellAccessible(QTableWidget *table, int row, int column)
        : WidgetPartAccessible(table)
        , m_row(row)
        , m_column(column) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !m_widget)
            return {};
        const QTableWidgetItem *item = m_widget->item(m_row, m_column);
        return item ? item->text() : QString();
    }
    QRect rect() const override {
        if (!m_widget)
            return {};
        const QRect cell = m_widget->visualRect(m_widget->model()->index(m_row, m_column));
        return cell.translated(m_widget->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override {
        if (m_row == 0)
            return QAccessible::ColumnHeader;
        if (m_column == 0)
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (!m_widget || !m_widget->isVisible()) {
            state.invisible = true;
            return state;
        }
        const QRect shown(m_widget->viewport()->mapToGlobal(QPoint(0, 0)),
                          m_widget->viewport()->size());
        state.invisible = !shown.intersects(rect());
        state.disabled = !m_widget->isEnabled();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    int m_row;
    int m_column;
};

class ReadOnlyTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ReadOnlyTableAccessible(QTableWidget *table)
        : QAccessibleWidget(table, QAccessible::Table) {}
    ~ReadOnlyTableAccessible() override {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTableWidget *tableWidget() const { return static_cast<QTableWidget *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface *child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (child(i)->rect().contains(x, y))
                return child(i);
        }
        return nullptr;
    }

    QAccessibleInterface *cellAt(int row, int column) const override {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        const int index = row * columnCount() + column;
        if (const QAccessible::Id id = m_cells.value(index))
            return QAccessible::accessibleInterface(id);
        auto *cell = new CellAccessible(tableWidget(), row, column);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString columnDescription(int column) const override { return itemText(0, column); }
    QString rowDescription(int row) const override { return itemText(row, 0); }
    int columnCount() const override { return tableWidget()->columnCount(); }
    int rowCount() const override { return tableWidget()->rowCount(); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    QString itemText(int row, int column) const {
        const QTableWidgetItem *item = tableWidget()->item(row, column);
        return item ? item->text() : QString();
    }

    mutable QHash<int, QAccessible::Id> m_cells;
};

QList<QAccessibleInterface *> CellAccessible::columnHeaderCells() const {
    if (m_row == 0)
        return {};
    QAccessibleInterface *owner = parent();
    return {owner->tableInterface()->cellAt(0, m_column)};
}

QList<QAccessibleInterface *> CellAccessible::rowHeaderCells() const {
    if (m_column == 0 || m_row == 0)
        return {};
    QAccessibleInterface *owner = parent();
    return {owner->tableInterface()->cellAt(m_row, 0)};
}

QAccessibleInterface *presentationFactory(const QString &, QObject *object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    // Asked for every widget that a reader or an event reaches: most have no properties of
    // their own, which is told at once, where looking a name up goes through all of Qt's.
    if (!object->dynamicPropertyNames().contains(PresentedAs))
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    switch (static_cast<Presentation>(object->property(PresentedAs).toInt())) {
    case Presentation::Group:
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    case Presentation::ReadOnlyTable:
        if (auto *table = qobject_cast<QTableWidget *>(widget))
            return new ReadOnlyTableAccessible(table);
        break;
    }
    return nullptr;
}

void present(QWidget *widget, Presentation presentation) {
    installAccessibleFactory(presentationFactory);
    widget->setProperty(PresentedAs, static_cast<int>(presentation));
    // An event sent while the widget was being made may have left a default interface in the
    // cache; dropping it lets the next query build the one above.
    forgetAccessibleInterface(widget);
}

} // namespace

void stayReadableWhateverReaderStarts() {
    // Qt's bridge to the accessibility bus reads the bus's status once, as the application
    // starts: on a desktop where accessibility is off until a screen reader turns it on (a new
    // user's), a reader started later finds no game on the bus, and Qt 6.4 offers no way to
    // join it later. So the game joins the bus from its start, as GTK programs do, and stays on
    // it whatever the status says, across a restart of the reader too. A desktop without the
    // bus, and what a player sees, are unchanged. Qt asks only whether the variable is set.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void installAccessibleFactory(QAccessible::InterfaceFactory factory) {
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}

void forgetAccessibleInterface(QObject *object) {
    if (QAccessibleInterface *cached = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

void presentAsGroup(QWidget *panel) {
    present(panel, Presentation::Group);
}

namespace {

// Qt's own bridge to the accessibility bus sends its events on the bus connection of this
// name; an event of ours must come from the same connection to be taken for the game's.
constexpr const char *AccessibilityBus = "a11y";
constexpr const char *ObjectPathPrefix = "/org/a11y/atspi/accessible/";

// Sends an event of the widget to the screen readers on the accessibility bus, as Qt's bridge
// does; false where there is none.
bool sendObjectEvent(QWidget *widget, const QString &kind, const QString &detail, int value,
                     const QVariant &data) {
    if (!QAccessible::isActive())
        return false;
    const QDBusConnection bus{QLatin1String(AccessibilityBus)};
    if (!bus.isConnected())
        return false;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return false;
    static const bool registered = [] {
        qDBusRegisterMetaType<BusObject>();
        return true;
    }();
    Q_UNUSED(registered);
    const QString prefix = QLatin1String(ObjectPathPrefix);
    const QString path = prefix + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage signal =
        QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), kind);
    const BusObject application{bus.baseService(),
                                QDBusObjectPath(prefix + QStringLiteral("root"))};
    signal << detail << value << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(application);
    return bus.send(signal);
}

} // namespace

void tellDescription(QWidget *widget) {
    if (!widget->hasFocus())
        return;
    // Qt's own event of a changed description carries the object instead of the text, and a
    // reader that speaks the text it is given speaks nothing.
    sendObjectEvent(widget, QStringLiteral("PropertyChange"),
                    QStringLiteral("accessible-description"), 0, widget->accessibleDescription());
}

void tellInPassing(QWidget *widget, const QString &remark) {
    if (!widget || !widget->hasFocus())
        return;
    sendObjectEvent(widget, QStringLiteral("PropertyChange"),
                    QStringLiteral("accessible-description"), 0, remark);
}

void retellFocus(QWidget *widget) {
    if (!QAccessible::isActive() || !widget || !widget->hasFocus())
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void setShownToReaders(QWidget *widget, bool shown) {
    if (widget->isHidden() == !shown)
        return;
    widget->setVisible(shown);
    QList<QWidget *> widgets{widget};
    widgets += widget->findChildren<QWidget *>();
    for (QWidget *each : std::as_const(widgets)) {
        // Only what now shows, or has stopped showing, changes: a child hidden on its own
        // stays hidden either way.
        if (each != widget && each->isHidden())
            continue;
        if (!sendObjectEvent(each, QStringLiteral("StateChanged"), QStringLiteral("visible"),
                             int(shown), QVariant(0)))
            return;
    }
}

void presentAsReadOnlyTable(QTableWidget *table) {
    present(table, Presentation::ReadOnlyTable);
}

} // namespace plimso
