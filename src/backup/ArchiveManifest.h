#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// What a whole-folder backup holds, written into it as the member MANIFEST.json: every file
// with its size and SHA-256, and what the clerk needs to choose one backup among several.
struct ArchiveManifest
{
    static inline const QString MemberName = QStringLiteral("MANIFEST.json");

    struct File
    {
        QString path;            // member name, DATA/...
        qint64 size = 0;
        QString sha256;          // hex
        bool database = false;   // a consistent copy of an SQLite file
        int schemaVersion = 0;   // the file's recorded table version; 0 for other files
    };

    QString organisation;
    QString programVersion;
    QString createdUtc;          // ISO 8601
    QString createdSolar;        // 1405/09/22 14:30:12, as the clerk reads it
    int baseSchemaVersion = 0;
    int listCount = 0;
    QString firstList;           // 1403/1, empty without lists
    QString lastList;
    int employees = 0;           // enabled employees
    std::vector<File> files;

    QByteArray toJson() const;
    // Nothing when the text is not a manifest of ours.
    static std::optional<ArchiveManifest> fromJson(const QByteArray &json);

    qint64 totalSize() const;
    const File *find(const QString &path) const;
};
