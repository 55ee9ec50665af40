/*
 * Drives a QProgressBar from a progress callback. The constructor shows the bar and paints it
 * empty, advance limits repaints by elapsed time, and the destructor hides it again. The callback
 * captures this, so it must not be called once the object is gone.
 */
#include "family/ui/ProgressRepaint.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {
constexpr qint64 RepaintEveryMs = 100;
}

ProgressRepaint::ProgressRepaint(QProgressBar *bar, QWidget *shown)
    : m_bar(bar), m_shown(shown ? shown : bar)
{
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_shown->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.start();
}

ProgressRepaint::~ProgressRepaint()
{
    m_shown->hide();
}

Progress ProgressRepaint::callback()
{
    return [this](int64_t done, int64_t total) { advance(done, total); };
}

void ProgressRepaint::advance(int64_t done, int64_t total)
{
    // The last call, where done reaches total, repaints however little time has passed, so the bar
    // ends full.
    if (done < total && m_sinceRepaint.elapsed() < RepaintEveryMs)
        return;
    // a bar counts in int: scale a long run down to per mille
    const bool scaled = total > 1000;
    m_bar->setRange(0, scaled ? 1000 : int(total));
    // Example: 125000 done of 250000 shows 500 of 1000.
    m_bar->setValue(scaled ? int(done * 1000 / total) : int(done));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_sinceRepaint.restart();
}
