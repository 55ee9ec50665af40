#pragma once

#include "backup/BackupItem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class DataPaths;

// What a backup is, written beside it when it is made (its name + ".sha256"): the SHA-256 of
// its bytes in the form `sha256sum -c` reads, then as comment lines the kind, the
// organisation and, for a monthly list, its year and month.
struct BackupAbout
{
    BackupItem::Kind kind = BackupItem::Kind::Base;
    QString organisation;
    int year = 0;               // a monthly list's; 0 for the base
    int month = 0;
    QStringList digests;        // lower-case hex; two only while a backup replaces another

    static QString pathFor(const QString &backup);
    // The item as the data folder holds it now (the organisation from its base database).
    static BackupAbout describing(const BackupItem &item, const DataPaths &paths);
    // Nothing when no such file lies beside backup; problem says why one that lies there is
    // not readable.
    static std::optional<BackupAbout> read(const QString &backup, QString *problem);
    bool write(const QString &backup, QString *error) const;

    bool matches(const QByteArray &hexDigest) const;
    // For the clerk: "ليست ماهانه 1403/2 «name»" or "اطلاعات پايه «name»".
    QString describe() const;

    // The SHA-256 of a file's bytes in lower-case hex; empty when it cannot be read.
    static QByteArray digestOf(const QString &path);
};

// A list's year and month as the clerk reads them: 1403/2.
QString listName(int year, int month);
