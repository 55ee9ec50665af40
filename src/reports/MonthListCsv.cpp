/*
 * Writes the heading line and one line per row of the month list CSV, appending each field
 * straight into a byte array. Text is right-trimmed and then quoted by ReportCsv, integers are
 * written with QByteArray::number, and whole amounts are written as plain integers. The heading's
 * order must match the order in which line() writes the values.
 */
#include "reports/MonthListCsv.h"

#include "common/PersianText.h"
#include "reports/ReportCsv.h"
#include "storage/RefListRow.h"
#include "storage/SharedTables.h"

#include <QStringList>

namespace {

using namespace RefListLayout;

// Read once from the shared table definition; the ordinals from RefListLayout index into it.
const QStringList &fieldNames()
{
    static const QStringList names = SharedTables::refList().fieldNames();
    return names;
}

void appendText(QByteArray &out, const QString &text)
{
    out += ReportCsv::textField(PersianText::trimmedRight(text)).toUtf8();
}

void appendNumber(QByteArray &out, int64_t value)
{
    out += QByteArray::number(qlonglong(value));
}

void appendAmount(QByteArray &out, Amount amount)
{
    // whole amounts are most of a list, and their text is the integer's
    if (amount.ticks() % Amount::Scale == 0)
        appendNumber(out, amount.ticks() / Amount::Scale);
    else
        out += ReportCsv::amountField(amount).toLatin1();
}

} // namespace

namespace MonthListCsv {

QByteArray heading(const std::vector<QString> &titles)
{
    // These follow the order of line()'s first four values, which swaps ordinals 2 and 3 relative
    // to their stored order.
    QStringList fields{fieldNames()[1], fieldNames()[3], fieldNames()[2], fieldNames()[4]};
    for (int position = 1; position <= ColumnCount; ++position) {
        // A position past the end of titles, or with a blank title, keeps the bare field name;
        // otherwise the heading is the name, a blank and the title.
        const QString title = size_t(position) <= titles.size() ? titles[size_t(position - 1)].trimmed() : QString();
        const QString name = fieldNames()[ordinalOfColumn(position)];
        fields << (title.isEmpty() ? name : name + u' ' + title);
    }
    for (int ordinal = FirstRemainder; ordinal <= Enabled; ++ordinal)
        fields << fieldNames()[ordinal];
    QByteArray out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        appendText(out, fields[i]);
    }
    return out + ReportCsv::lineEnd();
}

QByteArray line(const RefListRow &row)
{
    QByteArray out;
    // Reserving space up front avoids repeated reallocation while the roughly two hundred amount
    // fields are appended.
    out.reserve(1024);
    appendNumber(out, row.HandyCode);
    out += ',';
    appendText(out, row.Family_Name);
    out += ',';
    appendText(out, row.Name);
    out += ',';
    appendNumber(out, row.Staff_Code);
    for (Amount value : row.columns) {
        out += ',';
        appendAmount(out, value);
    }
    for (Amount remainder : row.remainders) {
        out += ',';
        appendAmount(out, remainder);
    }
    for (int32_t grant : row.grants) {
        out += ',';
        appendNumber(out, grant);
    }
    // Enabled is written as the digit 1 or 0, with its leading comma.
    out += row.Enabled ? ",1" : ",0";
    return out + ReportCsv::lineEnd();
}

} // namespace MonthListCsv
