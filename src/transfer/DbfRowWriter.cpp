/*
 * Both methods look the field up by name and add its name to m_failed on any failure, so one
 * writer gathers every problem of a record before the caller decides whether to refuse it.
 */
#include "transfer/DbfRowWriter.h"

#include "storage/DbfTable.h"

void DbfRowWriter::text(const QByteArray &field, const QByteArray &bytes)
{
    const int i = m_table.fieldIndex(field);
    if (i < 0 || m_table.fields()[size_t(i)].type != 'C' || !m_table.setText(m_record, field, bytes))
        m_failed << field;
}

Amount DbfRowWriter::number(const QByteArray &field, Amount value)
{
    const int i = m_table.fieldIndex(field);
    // A text ('C') field takes the value rounded to a whole number, and its digits must fit the
    // field's width: a value that rounds to 13 gives "13", which is refused in a field one
    // character wide.
    if (i >= 0 && m_table.fields()[size_t(i)].type == 'C') {
        const QByteArray digits = QByteArray::number(qlonglong(value.roundedHalfAway()));
        if (digits.size() <= m_table.fields()[size_t(i)].width && m_table.setText(m_record, field, digits))
            return Amount::fromWhole(value.roundedHalfAway());
    } else if (i >= 0 && m_table.setNumber(m_record, field, value)) {
        // The value is read back from the stored bytes, so the caller adds what the file holds;
        // bytes that do not parse give zero.
        return Amount::parse(QString::fromLatin1(m_table.raw(m_record, field).trimmed())).value_or(Amount());
    }
    m_failed << field;
    return Amount();
}
