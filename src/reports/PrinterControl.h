#pragma once

#include "reports/ReportDocument.h"

#include <QPageLayout>
#include <cstdint>

// The orientation a printing window asks for around a landscape layout. It is applied to the
// page layout of the one print job, never to the system's printer defaults, so nothing is
// left changed for other jobs or programs.
class PrinterControl
{
public:
    static constexpr int16_t Portrait = 1;
    static constexpr int16_t Landscape = 2;

    int16_t PageDirection = 0;   // the orientation last set; 0 before the first call

    void ChngOrientationLandscape() { PageDirection = Landscape; }
    void ChngOrientationPortrait() { PageDirection = Portrait; }
    // Landscape after portrait, and portrait otherwise (a fresh object too).
    void ReSetOrientation() { PageDirection = PageDirection == Portrait ? Landscape : Portrait; }

    QPageLayout::Orientation orientation() const
    {
        return PageDirection == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    }
    // Gives a print job the orientation last set; a job keeps its own before the first call.
    void applyTo(ReportDocument::Page &page) const
    {
        if (PageDirection != 0)
            page.orientation = orientation();
    }
};
