#include "family/PictureFile.h"

#include "storage/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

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
    // a file that is not a picture would replace a good picture with nothing
    if (load(source).isNull())
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    return AtomicFile::copy(source, target);
}

} // namespace PictureFile
