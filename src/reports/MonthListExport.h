#pragma once

#include "common/Progress.h"

#include <QString>
#include <cstdint>

class DataLink;
class MonthListStore;

// A month list written out whole as CSV (layout in MonthListCsv), for accountants' spreadsheets
// and to compare two data folders. It reads only through the month file's store, and the file
// goes through a hidden file beside the target that replaces it when complete, so a failed
// write leaves a file already there as it was.
namespace MonthListExport {

struct Result
{
    enum class Outcome { Written, NoList, NotWritten };
    Outcome outcome = Outcome::NotWritten;
    int64_t rows = 0;   // written
    QString message;    // the clerk's text when nothing was written
};

// The list of year/month that History names, from its month file.
Result writeMonth(DataLink &data, int year, int month, const QString &path, const Progress &progress = {});

// The rows of an open list; false, with the cause in *error, when the file was not written.
bool write(MonthListStore &store, const QString &path, const Progress &progress, QString *error, int64_t *rows = nullptr);

} // namespace MonthListExport
