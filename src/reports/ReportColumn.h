#pragma once

#include <QStringList>

// One column of a banded report. A cell stacks as many lines as the report's depth; the
// titles stack the same way. A summed column prints, under each of its lines, the total of
// that line over every detail row.
struct ReportColumn
{
    QStringList titles;      // one per stacked line; missing lines stay empty
    int widthTwips = 1000;   // share of the report width
    bool summed = false;
    bool numeric = false;    // numbers sit at the left of their cell as figures do
};

// A heading over a run of neighbouring columns (the personal details, part one, part two).
struct ReportColumnGroup
{
    QString caption;
    int firstColumn = 0;
    int lastColumn = 0;
};
