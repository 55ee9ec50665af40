#pragma once

#include "backup/BackupFixture.h"
#include "backup/FolderArchive.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QtTest>

// What a data folder holds, file by file: the rows of every table of each database (its bytes
// may differ once a restore has recorded its version), the bytes of every other file. The
// backups themselves and hidden files are left out.
inline QMap<QString, QByteArray> folderSnapshot(const QString &dataDir)
{
    QMap<QString, QByteArray> files;
    const QDir data(dataDir);
    QDirIterator it(dataDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = data.relativeFilePath(file);
        if (relative.startsWith(QStringLiteral("BACK/")) || relative.contains(QStringLiteral(".before-")))
            continue;
        files.insert(relative, FolderArchive::isDatabaseFile(file) ? BackupFixture::contentDigest(file) : BackupFixture::fileDigest(file));
    }
    return files;
}

inline QMap<QString, QByteArray> folderSnapshot(const DataPaths &paths)
{
    return folderSnapshot(paths.dataDir());
}

// Bytes that do not compress, so the archive keeps them as they are.
inline QByteArray noise(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = seed * 2654435761u + 1;
    for (char &c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x & 0xff);
    }
    return bytes;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}
