#pragma once

#include "backup/ArchiveManifest.h"
#include "backup/FolderArchive.h"

#include "storage/DataPaths.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>


// The dated whole-folder backups in DATA/BACK (DOLVIRA-1405-09-22-143012.sqlar): a new one is
// written beside the others, and only once it is complete and checked are the oldest beyond the
// number to keep removed. That number is kept in DATA/BACK/GENERATIONS.INI ("keep=10"), a file
// of the backups' own folder, so that no table changes for it.
class BackupGenerations
{
public:
    static constexpr int DefaultKeep = 10;
    static constexpr int MostKept = 1000;

    struct Generation
    {
        QString path;
        QString fileName;
        qint64 size = 0;
        std::optional<ArchiveManifest> manifest;   // empty when it cannot be read
        QString problem;

        // One line for the clerk: date, size and what it holds.
        QString description() const;
    };

    explicit BackupGenerations(const DataPaths &paths);

    int keep() const;
    // False (with the cause) when the setting could not be written.
    bool setKeep(int count, QString *error = nullptr);

    // Newest first.
    std::vector<Generation> list() const;

    struct Made
    {
        QString path;
        ArchiveManifest manifest;
        QStringList removed;   // older generations beyond keep()
    };
    // A new generation of the whole folder, then the oldest beyond keep() removed. Throws
    // BackupFailure; then no earlier generation was touched.
    Made make(const Progress &progress = {}) const;

    // A name for a backup made at local time now that no file in folder has yet.
    static QString freeName(const QString &folder, const QDateTime &now);
    // Whether a file name is one of ours.
    static bool isGenerationName(const QString &fileName);

private:
    QString settingsFile() const;
    QStringList namesNewestFirst() const;

    DataPaths m_paths;
};
