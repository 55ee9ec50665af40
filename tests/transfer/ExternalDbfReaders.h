#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Reads a DBF file back through two readers we did not write: dbview and Python's dbf module
// (/usr/bin/python3). Text values come back as the file's bytes, right blanks removed.
namespace ExternalDbfReaders {

struct Field
{
    QByteArray name;      // as stored (python: upper-cased, it reports lower case)
    char type = 0;
    int width = 0;
    int decimals = 0;
    bool operator==(const Field &) const = default;
};

struct Reading
{
    bool ok = false;
    QString error;
    QList<Field> fields;
    QList<QList<QByteArray>> records;   // each value as text, blanks at both ends removed
};

Reading python(const QString &path);
Reading dbview(const QString &path);

} // namespace ExternalDbfReaders
