#pragma once

#include "common/Progress.h"

#include <QElapsedTimer>

class QProgressBar;
class QWidget;

// Shows a progress bar for one long run on the interface thread and repaints it as rows are
// done, at most every 100 ms, without taking the clerk's keys or clicks meanwhile. The bar is
// hidden again when this goes.
class ProgressRepaint
{
public:
    explicit ProgressRepaint(QProgressBar *bar, QWidget *shown = nullptr);
    ~ProgressRepaint();
    ProgressRepaint(const ProgressRepaint &) = delete;
    ProgressRepaint &operator=(const ProgressRepaint &) = delete;

    Progress callback();

private:
    void advance(int64_t done, int64_t total);

    QProgressBar *m_bar;
    QWidget *m_shown;
    QElapsedTimer m_sinceRepaint;
};
