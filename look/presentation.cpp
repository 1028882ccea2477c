#include "presentation.h"
#include "widgetpartaccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QTableWidget>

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

void presentAsReadOnlyTable(QTableWidget *table) {
    present(table, Presentation::ReadOnlyTable);
}

} // namespace plimso
