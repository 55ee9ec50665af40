/*
 * Turns windows into PNG files in the output folder. openModal watches, from a 10 ms timer, for a
 * modal window that open brings up, hands it to visit and closes it so that open returns.
 * drawModal and drawShown both end in save. Each name ends up in either written (as its file path)
 * or failed.
 */
#include "WindowGallery.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

void closeWindow(QWidget *window)
{
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

constexpr int GiveUpMs = 10000;

} // namespace

WindowGallery::WindowGallery(const QString &outDir) : m_outDir(outDir)
{
    QDir().mkpath(outDir);
}

bool WindowGallery::openModal(const QString &name, const std::function<void()> &open, const std::function<void(QWidget *)> &visit)
{
    // A modal already showing before open runs is remembered so that it is never taken for the new
    // window.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    QPointer<QWidget> visited;   // null again once the window is destroyed
    bool opened = false;
    QElapsedTimer clock;
    clock.start();
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == before.data()) {
            // The clock starts before open, so a window that has not appeared within 10 seconds
            // stops the polling and is reported as not opened.
            if (clock.elapsed() > GiveUpMs)
                watcher.stop();
            return;
        }
        if (!opened) {
            opened = true;
            visited = modal;
            QApplication::processEvents(); // let the window lay itself out
            visit(modal);
        } else if (modal != visited.data()) {
            QTextStream(stderr) << name << ": closed a further window " << modal->objectName() << '\n';
        }
        // Closing every new modal, including the visited one again if it is still on top, lets the
        // exec loop inside open end.
        closeWindow(modal);
    });
    watcher.start();
    open();
    watcher.stop();
    if (!opened)
        QTextStream(stderr) << name << ": no window opened\n";
    return opened;
}

bool WindowGallery::drawModal(const QString &name, const std::function<void()> &open)
{
    bool saved = false;
    if (!openModal(name, open, [&](QWidget *window) { saved = save(name, window); })) {
        // A failed save records the name itself, so each name lands in failed at most once.
        m_failed << name;
        return false;
    }
    return saved;
}

bool WindowGallery::drawShown(const QString &name, QWidget *window)
{
    return save(name, window);
}

bool WindowGallery::save(const QString &name, QWidget *window)
{
    QApplication::processEvents(); // let the window lay itself out
    const QString path = QDir(m_outDir).filePath(name + QStringLiteral(".png"));
    if (!window->grab().save(path, "PNG")) {
        QTextStream(stderr) << name << ": cannot write " << path << '\n';
        m_failed << name;
        return false;
    }
    m_written << path;
    return true;
}
