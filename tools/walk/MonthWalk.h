#pragma once

#include "app/AppContext.h"
#include "walk/ScreenLog.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

class QWidget;

// A month's work as a clerk does it, through the real main window and its commands: each
// window opened is photographed, driven and checked against what the stores then hold.
class MonthWalk
{
public:
    MonthWalk(AppContext context, QWidget &mainWindow, ScreenLog &log);

    // True when every step opened its window and stored what it should.
    bool run();

private:
    using Work = std::function<bool(QWidget *window)>;

    // Runs a main-menu command and works in the window it opens (objectName window).
    bool command(const QString &step, const char *action, const QString &window, const Work &work);
    struct Expected
    {
        bool opened = false;
        bool done = false;
    };
    // Watches for the next modal window of that name and works in it once it opens.
    std::shared_ptr<Expected> expect(const QString &step, const QString &window, const Work &work);
    // Waits for an expected window that has not opened yet; false (and logged) when it never did.
    bool settle(const QString &step, const QString &window, const Expected &expected);
    // Opens a window from within another one (open presses the button) and works in it.
    bool inWindow(const QString &step, const QString &window, const std::function<void()> &open, const Work &work);
    // Message and question windows the steps do not drive: photographed, then answered.
    void watchMessages();
    bool check(bool condition, const QString &what);
    // Saves through the next file dialog: path typed and accepted, as a clerk does.
    void answerFileDialog(const QString &path);

    bool organisation();
    bool codeTables();
    bool groupColumns();
    bool formula();
    bool employee();
    bool decree();
    bool loanGrant();
    // A definition list and its first definition's editor.
    bool definition(const QString &step, const char *action, const QString &list, const QString &window);
    bool newList();
    bool referenceList();
    bool correction();
    bool print(const QString &step, const char *action, const QString &window, const QString &pdf);
    bool transfer(const QString &step, int structure, const QString &folder);
    bool backup();
    bool restore();
    bool deleteLastList();

    AppContext m_context;
    QWidget &m_main;
    ScreenLog &m_log;
    QString m_step;
    bool m_answerYes = false;   // how the next question is answered
    QTimer m_watch;
    QPointer<QWidget> m_watched;
    QElapsedTimer m_watchedFor;
    QString m_files;            // where the printed, sent and backed-up files go
};
