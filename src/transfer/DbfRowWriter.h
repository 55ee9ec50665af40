#pragma once

#include "common/Amount.h"

#include <QByteArrayList>

class DbfTable;

// Writes the named fields of one record of an installed table, whatever the template's field
// types (a number into a text field is written as its digits), and keeps the names of the
// fields that the template lacks or whose value does not fit, so the run can be refused.
class DbfRowWriter
{
public:
    DbfRowWriter(DbfTable &table, int record) : m_table(table), m_record(record) {}

    void text(const QByteArray &field, const QByteArray &bytes);
    // Returns the value as stored (rounded to the field's decimals).
    Amount number(const QByteArray &field, Amount value);

    const QByteArrayList &failedFields() const { return m_failed; }

private:
    DbfTable &m_table;
    int m_record;
    QByteArrayList m_failed;
};
