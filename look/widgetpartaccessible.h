#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace plimso {

// What a reader is told of a part of a widget that has no object of its own, such as a table's
// cell or a document's link: it belongs to the widget, has no children, and takes no text from
// a reader. It is valid for as long as the widget lives.
template <typename Widget> class WidgetPartAccessible : public QAccessibleInterface {
public:
    explicit WidgetPartAccessible(Widget *widget)
        : m_widget(widget) {}

    bool isValid() const override { return !m_widget.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override {
        return m_widget ? m_widget->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(m_widget.data());
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}

protected:
    QPointer<Widget> m_widget;
};

} // namespace plimso
