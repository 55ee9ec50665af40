/*
 * Records a walk as whole-screen pictures, numbered in the order taken, with one line per picture
 * in walk.txt. Each line says where the window lies and names the buttons that fall outside the
 * screen. Failures are collected for the caller and also written to the log and to stderr.
 */
#include "walk/ScreenLog.h"

#include <QAbstractButton>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWidget>

ScreenLog::ScreenLog(const QString &outDir) : m_outDir(outDir), m_file(QDir(outDir).filePath(QStringLiteral("walk.txt")))
{
    // The folder must exist before the file opens; if opening fails, the stream gets no device and
    // isOpen() reports false.
    QDir().mkpath(outDir);
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        m_text.setDevice(&m_file);
    // Screen bounds are read once here; with no primary screen the rectangle stays empty, so
    // describe() reports every frame and button as off-screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        m_screen = screen->geometry();
}

void ScreenLog::shoot(const QString &name, QWidget *window)
{
    // mapped, laid out and painted before the grab; the X server draws asynchronously
    if (window)
        (void)QTest::qWaitForWindowExposed(window, 5000);
    QTest::qWait(300);
    // The counter is padded to two digits: a third picture named "decree" becomes "03-decree.png".
    const QString file = QStringLiteral("%1-%2.png").arg(++m_count, 2, 10, QLatin1Char('0')).arg(name);
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen ? screen->grabWindow(0) : QPixmap();
    // A failed grab is recorded, but the log line is still written so the numbering stays
    // readable.
    if (picture.isNull() || !picture.save(QDir(m_outDir).filePath(file), "PNG"))
        fail(QStringLiteral("%1: the screen could not be grabbed into %2").arg(name, file));
    m_text << file << "  " << describe(window) << '\n';
    m_text.flush();
}

QString ScreenLog::describe(QWidget *window) const
{
    if (!window)
        return QStringLiteral("window=<none>");
    const QRect frame = window->frameGeometry();
    QStringList outside;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!qobject_cast<QPushButton *>(button) && !qobject_cast<QToolButton *>(button))
            continue;
        // Buttons owned by nested top-level windows are skipped, so each line covers only the
        // pictured window.
        if (!button->isVisible() || button->window() != window)
            continue;
        // A 100-wide button at x=1300 on a 1366-wide screen ends at 1400 and is listed as
        // off-screen.
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!m_screen.contains(onScreen)) {
            const QString name = button->objectName().isEmpty() ? QString::fromLatin1(button->metaObject()->className())
                                                                : button->objectName();
            outside << QStringLiteral("%1@%2,%3").arg(name).arg(onScreen.x()).arg(onScreen.y());
        }
    }
    return QStringLiteral("window=%1 frame=%2,%3 %4x%5 on-screen=%6 buttons-off-screen=[%7]")
        .arg(window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : window->objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(m_screen.contains(frame) ? QStringLiteral("yes") : QStringLiteral("no"))
        .arg(outside.join(QStringLiteral(", ")));
}

void ScreenLog::note(const QString &line)
{
    m_text << "   " << line << '\n';
    m_text.flush();
}

void ScreenLog::fail(const QString &what)
{
    m_failures << what;
    m_text << "FAILED: " << what << '\n';
    m_text.flush();
    QTextStream(stderr) << "walk failed: " << what << '\n';
}
