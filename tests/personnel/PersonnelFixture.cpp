/*
 * Writes an 8 by 8 JPEG filled with one colour, making its folder first; a failed save fails the
 * running test.
 */
#include "PersonnelFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

namespace PersonnelFixture {

void writePicture(const QString &path, unsigned rgb)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(rgb);
    QVERIFY(image.save(path, "JPG"));
}

} // namespace PersonnelFixture
