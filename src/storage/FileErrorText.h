#pragma once

#include <QString>

// What a failed file operation means for the clerk, in Persian, with the system's own words
// after it: a full disk, a read-only disk or folder, a missing folder.
namespace FileErrorText {

QString describe(int error);

} // namespace FileErrorText
