#pragma once

#include <QImage>
#include <QString>

// Pictures chosen by the clerk and installed under the data folder.
namespace PictureFile {

// The picture in a file; a null image when the file is missing or not a picture.
QImage load(const QString &path);
// Puts a copy of the chosen picture at target, whole or not at all (write-then-rename). A
// JPEG is copied byte for byte; a picture of another format (PNG, BMP, …) is converted to
// JPEG when the target is a .JPG file. False, with target untouched, when the source is not
// a readable picture or cannot be copied.
bool install(const QString &source, const QString &target);

} // namespace PictureFile
