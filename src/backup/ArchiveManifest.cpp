/*
 * Converts an ArchiveManifest to and from indented JSON, tagged with a format name and version so
 * that fromJson can refuse text that is not such a manifest. fromJson fills absent header fields
 * with empty or zero values, but refuses the whole manifest when any file entry has no path, a
 * missing or negative size, or a hash that is not 64 characters long. totalSize and find are
 * single linear passes over files.
 */
#include "backup/ArchiveManifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Every manifest is written with this name and version; fromJson accepts the same name with any
// version of at least 1, so a higher version is still read.
const QString FormatName = QStringLiteral("dolvira-folder-backup");
constexpr int FormatVersion = 1;

} // namespace

QByteArray ArchiveManifest::toJson() const
{
    QJsonArray list;
    for (const File &file : files)
        list.append(QJsonObject{{QStringLiteral("path"), file.path},
                                {QStringLiteral("size"), file.size},
                                {QStringLiteral("sha256"), file.sha256},
                                {QStringLiteral("database"), file.database},
                                {QStringLiteral("schemaVersion"), file.schemaVersion}});
    const QJsonObject root{{QStringLiteral("format"), FormatName},
                           {QStringLiteral("formatVersion"), FormatVersion},
                           {QStringLiteral("organisation"), organisation},
                           {QStringLiteral("programVersion"), programVersion},
                           {QStringLiteral("createdUtc"), createdUtc},
                           {QStringLiteral("createdSolar"), createdSolar},
                           {QStringLiteral("baseSchemaVersion"), baseSchemaVersion},
                           {QStringLiteral("listCount"), listCount},
                           {QStringLiteral("firstList"), firstList},
                           {QStringLiteral("lastList"), lastList},
                           {QStringLiteral("employees"), employees},
                           {QStringLiteral("files"), list}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<ArchiveManifest> ArchiveManifest::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Both a parse error and a top-level array or scalar give nullopt.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // A missing "formatVersion" reads as 0 and is refused, as is any other "format" text.
    if (root.value(QStringLiteral("format")).toString() != FormatName || root.value(QStringLiteral("formatVersion")).toInt() < 1)
        return std::nullopt;
    ArchiveManifest manifest;
    manifest.organisation = root.value(QStringLiteral("organisation")).toString();
    manifest.programVersion = root.value(QStringLiteral("programVersion")).toString();
    manifest.createdUtc = root.value(QStringLiteral("createdUtc")).toString();
    manifest.createdSolar = root.value(QStringLiteral("createdSolar")).toString();
    manifest.baseSchemaVersion = root.value(QStringLiteral("baseSchemaVersion")).toInt();
    manifest.listCount = root.value(QStringLiteral("listCount")).toInt();
    manifest.firstList = root.value(QStringLiteral("firstList")).toString();
    manifest.lastList = root.value(QStringLiteral("lastList")).toString();
    manifest.employees = root.value(QStringLiteral("employees")).toInt();
    for (const QJsonValue &value : root.value(QStringLiteral("files")).toArray()) {
        const QJsonObject file = value.toObject();
        File entry{file.value(QStringLiteral("path")).toString(), qint64(file.value(QStringLiteral("size")).toDouble(-1)),
                   file.value(QStringLiteral("sha256")).toString(), file.value(QStringLiteral("database")).toBool(),
                   file.value(QStringLiteral("schemaVersion")).toInt()};
        // One bad entry discards the whole manifest, so callers never get a partial file list;
        // only the hash's length is checked, not that it is hex.
        if (entry.path.isEmpty() || entry.size < 0 || entry.sha256.size() != 64)
            return std::nullopt;
        manifest.files.push_back(entry);
    }
    return manifest;
}

qint64 ArchiveManifest::totalSize() const
{
    // Plain sum of the recorded sizes with no overflow check: entries of 1000 and 2500 bytes give
    // 3500.
    qint64 total = 0;
    for (const File &file : files)
        total += file.size;
    return total;
}

// Returns the first entry with that exact path, or nullptr; the pointer refers into files and is
// invalidated by any change to the vector.
const ArchiveManifest::File *ArchiveManifest::find(const QString &path) const
{
    for (const File &file : files)
        if (file.path == path)
            return &file;
    return nullptr;
}
