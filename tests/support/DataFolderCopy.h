#pragma once

#include "storage/DataPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// The data folder as it stands, without the running program's lock, for a command of
// dolvira-admin to use while the test keeps the folder open.
inline void copyDataFolder(const DataPaths &paths, const QString &to)
{
    const QDir from(paths.root());
    QDirIterator it(paths.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).absoluteFilePath() == QFileInfo(paths.lockFile()).absoluteFilePath())
            continue;
        const QString target = to + u'/' + from.relativeFilePath(file);
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        QVERIFY(QFile::copy(file, target));
    }
}
