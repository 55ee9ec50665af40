#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Draws windows into PNG files: a modal window is drawn when it has opened and then closed,
// so the code that opened it goes on; a window it opens in turn is closed undrawn.
class WindowGallery
{
public:
    explicit WindowGallery(const QString &outDir);

    // Runs open (which shows a modal window and returns when it closes) and draws that window
    // as name.png. False when no window opened or the picture could not be written.
    bool drawModal(const QString &name, const std::function<void()> &open);
    // Draws a window that is already shown.
    bool drawShown(const QString &name, QWidget *window);

    // Runs open and hands the modal window it opened to visit once it is shown and laid out;
    // then closes it, and any further window it opens, so that open returns. False when no
    // window opened (the reason on the console under name).
    static bool openModal(const QString &name, const std::function<void()> &open, const std::function<void(QWidget *)> &visit);

    const QStringList &written() const { return m_written; }
    const QStringList &failed() const { return m_failed; }

private:
    bool save(const QString &name, QWidget *window);

    QString m_outDir;
    QStringList m_written;
    QStringList m_failed;
};
