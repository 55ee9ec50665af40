#pragma once

#include <QImage>
#include <QString>

class WorkingState;

// What a printout shows beside its rows, handed to the report builders: the print date, the
// period the printout covers, and the organisation's letterhead and background pictures.
struct PrintContext
{
    QString date;         // "yyyy/mm/dd"
    QString period;       // a caption from PeriodCaption, or empty
    QImage letterhead;    // DATA/HEAD.JPG
    QImage background;    // DATA/BACK.JPG

    // Today and the data folder's pictures, over the given period.
    static PrintContext of(const WorkingState &state, const QString &period = {});
};
