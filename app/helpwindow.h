// HelpWindow: the program's own help viewer, and where the help file lies.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QString>

class QTextBrowser;
class QUrl;

namespace plimso {

// The help file "plimso.hlp" in share/plimso beside the bin folder that holds the program;
// the build tree has the same shape. Tests pass the bin folder of the build.
QString helpFilePath(const QString &binDir = QCoreApplication::applicationDirPath());

// A non-modal window showing the help file, an HTML document, at one of its topics.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Loads the file and shows it scrolled to the topic named by the anchor, then brings the
    // window to the front. A file that cannot be read, or a topic it does not hold, is told
    // in the window itself; the caller carries on either way.
    void showTopic(const QString &filePath, const QString &anchor);

    // The file and topic of the last successful showTopic; empty after a failure.
    QString currentFile() const { return m_file; }
    QString currentTopic() const { return m_topic; }

private:
    void followLink(const QUrl &link);
    // Puts the caret at the topic's start and shows it there.
    void goToTopic(const QString &anchor);
    void report(const QString &message);

    QTextBrowser *m_browser;
    QString m_file;
    QString m_topic;
};

} // namespace plimso
