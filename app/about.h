// TAboutBox: the About box with the program's name, version and publisher.
#pragma once

#include <QDialog>

namespace plimso {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);

public slots:
    // Closes the box with the result OK.
    void OKButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace plimso
