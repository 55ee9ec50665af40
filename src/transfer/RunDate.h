#pragma once

#include <QByteArray>

// The date of a transfer run: today's Solar Hijri date, written into bank files and names.
struct RunDate
{
    int year = 0;
    int month = 0;
    int day = 0;

    // yymmdd as a number: 1401/02/05 gives 10205.
    int number() const { return (year % 100) * 10000 + month * 100 + day; }
    // The same with leading zeros to six digits: 010205.
    QByteArray sixDigits() const { return QByteArray::number(number()).rightJustified(6, '0'); }
};
