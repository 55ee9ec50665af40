#pragma once

#include <QString>

class QWidget;

// The file and folder choosers every window opens: Qt's own dialog in Persian, sized for a
// clerk's screen, with the boxes that show a path written left to right (a path mirrored in a
// right-to-left box reads "tmp/walk/files/").
namespace FileChoosers {

// The file to write, or empty when the clerk cancelled.
QString saveFile(QWidget *parent, const QString &caption, const QString &filter);
// The folder chosen, starting in start (the home folder when empty), or empty when cancelled.
QString folder(QWidget *parent, const QString &caption, const QString &start = {});

} // namespace FileChoosers
