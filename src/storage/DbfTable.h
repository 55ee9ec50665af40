#pragma once

#include "common/Amount.h"
#include "storage/DbfField.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

// A dBASE III table held in memory, as banks and the insurance organisation take it: a 32-byte
// header, one 32-byte descriptor per field, 0x0D, fixed-width records each led by a deletion
// flag, and 0x1A at the end. No memo fields. Values are written in the field's own form and a
// value that does not fit its field is refused, never cut into another number.
class DbfTable
{
public:
    // Throws StorageError when a field is not a valid dBASE III field.
    explicit DbfTable(std::vector<DbfField> fields);
    // Reads a whole file's bytes: dBASE III, FoxPro 2 (0xF5) and Visual FoxPro (0x30) headers,
    // names in any case. Throws StorageError when they are not such a table or hold a field
    // that a dBASE III table cannot (memo, Visual FoxPro's binary types). What toBytes writes
    // is always dBASE III, which every one of those programs reads, with the template's
    // fields as they are spelt and its reserved header bytes (its code page mark).
    static DbfTable parse(const QByteArray &bytes);
    static DbfTable readFile(const QString &path);

    const std::vector<DbfField> &fields() const { return m_fields; }
    // The field of that name regardless of letter case; -1 when there is none.
    int fieldIndex(const QByteArray &name) const;
    int recordLength() const { return m_recordLength; }
    int recordCount() const { return int(m_records.size()); }
    // Marked deleted ('*'): readers skip it, so nothing written into it is read.
    bool isDeleted(int record) const;

    // Appends a blank record (every field empty) and returns its index.
    int appendRecord();
    void clearRecords() { m_records.clear(); }

    // Each setter returns false, leaving the record unchanged, when the field does not exist,
    // has another type, or the value does not fit.
    // C: bytes already in the file's code page; a longer text is cut to the width.
    bool setText(int record, const QByteArray &field, const QByteArray &bytes);
    // N: right-aligned with the field's decimals (halves away from zero); refused when the
    // digits need more than the width.
    bool setNumber(int record, const QByteArray &field, Amount value);
    bool setDate(int record, const QByteArray &field, const QDate &date);
    bool setLogical(int record, const QByteArray &field, bool value);

    // The stored bytes of a field, blanks included.
    QByteArray raw(int record, const QByteArray &field) const;

    // The whole file, with `updated` as the date of last change in the header.
    QByteArray toBytes(const QDate &updated) const;

private:
    char *slot(int record, int field);
    void computeOffsets();

    std::vector<DbfField> m_fields;
    std::vector<int> m_offsets;   // of each field inside a record, after the deletion flag
    int m_recordLength = 1;
    std::vector<QByteArray> m_records;
    QByteArray m_reserved = QByteArray(20, '\0');   // header bytes 12 to 31
};
