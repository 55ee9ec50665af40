#pragma once

#include "common/Calendar.h"
#include "common/TAVIL_WINTODOS.h"
#include "storage/SearchFilter.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// The values that every window reads and writes during one run. One object,
// owned by the application and passed by reference; never saved.
class WorkingState
{
public:
    QString InstallPath;          // the data folder (stands for the fixed installation folder)
    int16_t TodayYear = 0;
    int16_t TodayMonth = 0;
    int16_t TodayDay = 0;
    QString TodayText;            // " yyyy/mm/dd", 11 characters with the leading blank
    QStringList MonthNames;       // index 0..11 holds months 1..12
    QImage LetterheadLogo;        // DATA/HEAD.JPG
    QImage BackgroundLogo;        // DATA/BACK.JPG
    std::optional<TAVIL_WINTODOS> TextConverter; // created at start-up, for bank and insurance files
    bool YesNoAnswer = false;

    Calendar::SolarDate today() const { return {TodayYear, TodayMonth, TodayDay}; }
    void setToday(const Calendar::SolarDate &date)
    {
        TodayYear = date.year;
        TodayMonth = date.month;
        TodayDay = date.day;
        TodayText = Calendar::FormatSolarDate(date.year, date.month, date.day);
    }

    // Passed between windows.
    bool DetailSaved = false;
    bool CodeAccepted = false;
    bool NewRecord = false;
    QString SearchCondition;      // readable text of the last search filter; empty for none
    SearchFilter SearchConditionFilter;   // the same selection as terms, compiled with bound values
    QString SelectedPicturePath;
    bool DiskPromptAnswer = false;
    int16_t MonthDays = 30;
    int16_t DecreeSlotCount = 0;
};
