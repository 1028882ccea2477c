// A one-line field that selects its whole text whenever it takes the focus.
#pragma once

#include <QLineEdit>

namespace plimso {

// Selects all on focus by the keyboard, by a click or from the program, so that what the player
// types next replaces the text.
class SelectAllLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace plimso
