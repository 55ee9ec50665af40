#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// What a printing window hands to the print step once it has filled its work table.
struct PrintRequest
{
    enum class Kind { MonthReport, PeriodReport, Payslips };

    Kind kind = Kind::MonthReport;
    int64_t definition = 0;   // AutoNumber of the REPORT or Fish_Def row
    QString monthFile;        // the month file whose RefTitles name the columns (a period: the last one added)
    int year = 0;             // the month of that file; 0 when a period added no month
    int month = 0;
    QString period;           // the period caption the printout shows (PeriodCaption)
};

using PrintAction = std::function<void(const PrintRequest &)>;
