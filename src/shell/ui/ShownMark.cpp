/*
 * When start-up marks are enabled, a one-time filter on the main window records the first paint,
 * quits if asked to, and then deletes itself.
 */
#include "shell/ui/ShownMark.h"

#include "common/StartupMarks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace ShownMark {

namespace {

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The filter is removed at the first paint, so the mark is taken only once.
            watched->removeEventFilter(this);
            // after the whole frame is painted and handed to the screen
            QTimer::singleShot(0, this, [this] {
                StartupMarks::mark("shown");
                if (StartupMarks::exitWhenShown())
                    QCoreApplication::quit();
                deleteLater();
            });
        }
        // The filter never consumes the event, so the window paints as usual.
        return false;
    }
};

} // namespace

void watch(QWidget &window)
{
    if (StartupMarks::enabled())
        window.installEventFilter(new FirstPaint(&window));
}

} // namespace ShownMark
