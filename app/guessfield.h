// The one-line field a guess is typed into: letters and a few marks, lower case as typed.
#pragma once

#include "look/selectallfield.h"

#include <QValidator>

namespace plimso {

// Admits the letters of the Western Windows code page (Latin-1 and Š š Œ œ Ž ž Ÿ ƒ), space,
// comma, hyphen and full stop, and turns the letters to lower case without changing the text's
// length.
class GuessValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    static bool admits(QChar character);
    State validate(QString &input, int &position) const override;
};

// Beeps at and refuses any other key; selects its whole text when it takes the focus.
class GuessField : public SelectAllLineEdit {
    Q_OBJECT

public:
    explicit GuessField(QWidget *parent = nullptr);

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void keepCursorInText();
    void refuseOverflow(const QString &before);
};

} // namespace plimso
