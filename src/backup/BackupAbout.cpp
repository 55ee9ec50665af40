/*
 * Reads and writes a backup's ".sha256" companion: "digest  name" lines as sha256sum writes them,
 * then "# key: value" lines for kind, organisation and list. describing builds the record from the
 * live data folder, write stores it with AtomicFile, read parses it back leniently, and matches
 * with digestOf lets a caller compare a file's present SHA-256 with the recorded ones. describe
 * and listName give the clerk's wording.
 */
#include "backup/BackupAbout.h"

#include "backup/OrganisationStore.h"
#include "storage/AtomicFile.h"
#include "storage/DataPaths.h"
#include "storage/Database.h"
#include "storage/StorageError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString KindKey = QStringLiteral("kind");
const QString OrganisationKey = QStringLiteral("organisation");
const QString ListKey = QStringLiteral("list");

} // namespace

// No zero padding: year 1403, month 2 gives "1403/2", the form read() parses back.
QString listName(int year, int month)
{
    return QStringLiteral("%1/%2").arg(year).arg(month);
}

QString BackupAbout::pathFor(const QString &backup)
{
    return backup + QStringLiteral(".sha256");
}

BackupAbout BackupAbout::describing(const BackupItem &item, const DataPaths &paths)
{
    BackupAbout about;
    about.kind = item.kind;
    // Year and month are copied only for a monthly list; a base record keeps 0/0.
    if (item.kind == BackupItem::Kind::Month) {
        about.year = item.year;
        about.month = item.month;
    }
    // A StorageError while opening the base or reading its name only leaves organisation empty;
    // any other exception leaves describing.
    try {
        Database base(paths.baseDatabase(), Database::Mode::ReadOnly);
        about.organisation = OrganisationStore::name(base);
    } catch (const StorageError &) {
        // a backup is still worth making without the name
    }
    return about;
}

std::optional<BackupAbout> BackupAbout::read(const QString &backup, QString *problem)
{
    QFile file(pathFor(backup));
    // nullopt means no companion exists; one that exists but cannot be opened still yields a
    // record, with no digests, plus the cause in problem, so callers can tell "nothing recorded"
    // from "recorded but unreadable".
    if (!file.exists())
        return std::nullopt;
    BackupAbout about;
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = file.errorString();
        return about;
    }
    // 64 hex digits, one space, then a space (text mode) or '*' (binary mode) before the name; the
    // name is captured but never compared with the backup's.
    static const QRegularExpression digestLine(QStringLiteral("^([0-9a-fA-F]{64}) [ *](.*)$"));
    // A year of 1 to 9 digits and a month of 1 to 2: "1403/2" gives 1403 and 2; any other value
    // leaves year and month at 0.
    static const QRegularExpression listValue(QStringLiteral("^(\\d{1,9})/(\\d{1,2})$"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(u'#')) {
            const QString entry = line.mid(1).trimmed();
            const QString key = entry.section(u':', 0, 0).trimmed();
            const QString value = entry.section(u':', 1).trimmed();
            // Any kind value other than "month" reads as Base; when a key repeats, the later line
            // wins.
            if (key == KindKey)
                about.kind = value == QStringLiteral("month") ? BackupItem::Kind::Month : BackupItem::Kind::Base;
            else if (key == OrganisationKey)
                about.organisation = value;
            else if (key == ListKey) {
                const auto match = listValue.match(value);
                if (match.hasMatch()) {
                    about.year = match.captured(1).toInt();
                    about.month = match.captured(2).toInt();
                }
            }
            continue;
        }
        const auto match = digestLine.match(line);
        // Lower-cased so that matches() can compare exactly with digestOf's lower-case hex.
        if (match.hasMatch())
            about.digests << match.captured(1).toLower();
    }
    // No digest line found: problem receives the companion's file name, though the record is still
    // returned.
    if (about.digests.isEmpty() && problem)
        *problem = file.fileName();
    return about;
}

bool BackupAbout::write(const QString &backup, QString *error) const
{
    const QString name = QFileInfo(backup).fileName();
    QByteArray text;
    for (const QString &digest : digests)
        text += digest.toLatin1() + "  " + name.toUtf8() + '\n';
    text += "# " + KindKey.toUtf8() + ": " + (kind == BackupItem::Kind::Month ? "month" : "base") + '\n';
    // simplified() folds line breaks and runs of spaces into single spaces, so a name cannot spill
    // onto a line that read() would take as another entry.
    text += "# " + OrganisationKey.toUtf8() + ": " + organisation.simplified().toUtf8() + '\n';
    if (kind == BackupItem::Kind::Month)
        text += "# " + ListKey.toUtf8() + ": " + listName(year, month).toUtf8() + '\n';
    // Every digest in digests is written, so while one backup replaces another both the old and
    // new bytes match.
    return AtomicFile::write(pathFor(backup), text, error);
}

bool BackupAbout::matches(const QByteArray &hexDigest) const
{
    // Exact comparison: hexDigest must be lower-case, as digestOf returns it; upper-case hex would
    // not match.
    return digests.contains(QString::fromLatin1(hexDigest));
}

QString BackupAbout::describe() const
{
    QString text = kind == BackupItem::Kind::Month ? QStringLiteral("ليست ماهانه ") + listName(year, month)
                                                   : QStringLiteral("اطلاعات پايه");
    if (!organisation.isEmpty())
        text += QStringLiteral(" «") + organisation + QStringLiteral("»");
    return text;
}

QByteArray BackupAbout::digestOf(const QString &path)
{
    QFile file(path);
    // An unopenable file or a read failure during hashing both give an empty result, which callers
    // take as unreadable.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}
