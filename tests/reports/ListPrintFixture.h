#pragma once

#include "common/Amount.h"
#include "storage/Database.h"
#include "storage/SharedTables.h"
#include "storage/TableSchema.h"

#include <QStringList>
#include <QVariantMap>

// Rows for the printing of ListPrint: a REPORT definition, ListPrint rows and a month file's
// column titles, written straight into the tables.
namespace ListPrintFixture {

inline void insert(Database &db, const QString &table, const QVariantMap &fields)
{
    QStringList names, marks;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        names << quoteIdentifier(it.key());
        marks << QStringLiteral("?%1").arg(marks.size() + 1);
    }
    Statement insert = db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(quoteIdentifier(table), names.join(u','), marks.join(u',')));
    int index = 0;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        insert.bind(++index, it.value());
    insert.run();
}

// A figure as ListPrint stores it (ten-thousandths).
inline QVariant figure(int64_t whole) { return QVariant::fromValue<qlonglong>(Amount::fromWhole(whole).ticks()); }

// A definition with every flag off and no slot used, then the given fields.
inline void addDefinition(Database &base, int number, const QVariantMap &fields)
{
    QVariantMap row{{QStringLiteral("AutoNumber"), number}, {QStringLiteral("Name"), QStringLiteral("گزارش %1").arg(number)},
                    {QStringLiteral("Title"), QStringLiteral("ليست حقوق")}};
    for (const char *flag : {"List_Date", "Report_Date", "IDNumber", "Employee_ID", "Multi_Parts", "Multi_Sum_Column"})
        row[QString::fromLatin1(flag)] = false;
    for (int k = 1; k <= 32; ++k)
        row[QStringLiteral("HF%1").arg(k)] = 0;
    for (int k = 1; k <= 24; ++k)
        row[QStringLiteral("HS%1").arg(k)] = 0;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        row[it.key()] = it.value();
    insert(base, QStringLiteral("REPORT"), row);
}

// A month file holding only its column titles, position 1 first.
inline Database monthWithTitles(const QString &path, const QStringList &titles)
{
    Database month(path, Database::Mode::Create);
    TableSchema::create(month, {SharedTables::refTitles()});
    int position = 0;
    for (const QString &title : titles) {
        ++position;
        insert(month, QStringLiteral("RefTitles"), {{QStringLiteral("AutoCode"), position}, {QStringLiteral("HandyCode"), position},
                                                   {QStringLiteral("Name"), title}, {QStringLiteral("Activity"), true}});
    }
    return month;
}

} // namespace ListPrintFixture
