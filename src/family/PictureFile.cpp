#include "family/PictureFile.h"

#include "storage/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace {

bool isJpegName(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg");
}

// The picture as JPEG bytes; a transparent part lies on white, as it looks on paper.
QByteArray jpegOf(const QImage &picture)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.drawImage(0, 0, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!flat.save(&buffer, "JPG", 92))
        return {};
    return bytes;
}

} // namespace

namespace PictureFile {

QImage load(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

bool install(const QString &source, const QString &target)
{
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return false;
    QImageReader reader(source);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();   // read from the content, before the picture
    const QImage picture = reader.read();
    // a file that is not a picture would replace a good picture with nothing
    if (picture.isNull())
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!isJpegName(target) || format == "jpeg" || format == "jpg")
        return AtomicFile::copy(source, target);
    // a .JPG file holds a JPEG, whatever format the clerk chose it in: the printouts, the
    // backups and any other program read it as one
    const QByteArray jpeg = jpegOf(picture);
    return !jpeg.isEmpty() && AtomicFile::write(target, jpeg);
}

} // namespace PictureFile
