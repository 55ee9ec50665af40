#pragma once

#include <QString>
#include <QVariant>

// One grid column of a list: its heading, the stored field it shows and how it is written.
struct CodeFamilyColumn
{
    enum class Format {
        Plain,          // as stored
        TrimmedRight,   // text without trailing blanks
        Amount2,        // ###,##0.00 of a currency amount
        Grouped,        // ###,###,##0 of a whole number
    };

    QString header;
    QString field;
    Format format = Format::Plain;
    int width = 100;

    QString display(const QVariant &stored) const;
};
