#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QString>

// The offscreen platform's screen set to the size of a clerk's screen, so that windows are
// drawn and placed as they would be there. Call before the QApplication is made; it takes
// effect only when the platform asked for is the plain offscreen one. The configuration file
// is written into dir, which must outlive the application.
namespace GalleryScreen {

inline const QSize Size(1366, 768);

inline void configure(const QString &dir)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    const QString path = QDir(dir).filePath(QStringLiteral("offscreen-screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(Size.width())
                   .arg(Size.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(path));
}

} // namespace GalleryScreen
