#pragma once

#include "app/LazyPicture.h"
#include "common/Calendar.h"
#include "common/TAVIL_WINTODOS.h"
#include "storage/SearchFilter.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The program's state as the clerk sees it during one run: today, the working
// period and the search the lists show. One object, owned by the application and
// passed by reference; never saved. What a dialog chose goes back to its caller
// as the dialog's result, not through here.
class WorkingState
{
public:
    QString InstallPath;          // the data folder (stands for the fixed installation folder)
    int16_t TodayYear = 0;
    int16_t TodayMonth = 0;
    int16_t TodayDay = 0;
    QString TodayText;            // " yyyy/mm/dd", 11 characters with the leading blank
    QStringList MonthNames;       // index 0..11 holds months 1..12
    LazyPicture LetterheadLogo;   // DATA/HEAD.JPG
    LazyPicture BackgroundLogo;   // DATA/BACK.JPG
    std::optional<TAVIL_WINTODOS> TextConverter; // created at start-up, for bank and insurance files

    Calendar::SolarDate today() const { return {TodayYear, TodayMonth, TodayDay}; }
    void setToday(const Calendar::SolarDate &date)
    {
        TodayYear = date.year;
        TodayMonth = date.month;
        TodayDay = date.day;
        TodayText = Calendar::FormatSolarDate(date.year, date.month, date.day);
    }

    // The search the employee lists show.
    QString SearchCondition;      // readable text of the last search filter; empty for none
    SearchFilter SearchConditionFilter;   // the same selection as terms, compiled with bound values

    // The days of the working month: set by creating a list or in the list window, divided by in
    // its corrections.
    int16_t MonthDays = 30;
};
