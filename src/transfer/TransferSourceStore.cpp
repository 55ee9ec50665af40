/*
 * Reads what a transfer needs from storage. chosenRows joins the open month file's RefList with
 * the base database's Employee table in one query, keeping the wanted codes. workshop loads the
 * organisation's DEPARTMENT row.
 */
#include "transfer/TransferSourceStore.h"

#include "codetables/DepartmentStore.h"
#include "storage/Database.h"
#include "storage/RefListLayout.h"

namespace TransferSourceStore {

QHash<uint32_t, ListRow> chosenRows(Database &month, const QString &baseFile, const QSet<uint32_t> &wanted,
                                    const QList<int> &positions, bool savingsAccount)
{
    // Attached under "base" for this query only and detached again before returning.
    month.attach(baseFile, QStringLiteral("base"));
    // column names come from the layout, never from input
    QString columns;
    for (int p : positions)
        if (p >= 1 && p <= RefListLayout::ColumnCount)
            columns += QStringLiteral(", m.C%1").arg(p);
    const QString account = savingsAccount ? QStringLiteral("e.Store_Number") : QStringLiteral("e.Flow_Number");
    QHash<uint32_t, ListRow> rows;
    rows.reserve(qsizetype(wanted.size()));
    {
        Statement query = month.prepare(
            QStringLiteral("SELECT m.HandyCode, m.Name, m.Family_Name, e.HandyCode, e.Name, e.Family_Name, e.Father_Name, e.ID_Number, "
                           "e.Birth_Date, e.Birth_Place, e.Sex, e.Job_Name, e.Job_Code, e.Entry_Date, e.InsuranceNumber, %1%2 "
                           "FROM RefList m LEFT JOIN base.Employee e ON e.HandyCode = m.HandyCode")
                .arg(account, columns));
        // Every month row is read and filtered here. QHash::insert replaces an earlier row of the
        // same code, so the later row counts.
        while (query.step()) {
            const auto code = uint32_t(query.int64(0));
            if (!wanted.contains(code))
                continue;
            ListRow row;
            TransferEmployee &e = row.employee;
            e.handyCode = code;
            row.listName = query.text(1);
            row.listFamilyName = query.text(2);
            // The LEFT JOIN leaves the register's HandyCode NULL when the employee has no register
            // row.
            row.registered = !query.isNull(3);
            e.name = query.text(4);
            e.familyName = query.text(5);
            e.fatherName = query.text(6);
            e.idNumber = query.text(7);
            e.birthDate = query.text(8);
            e.birthPlace = query.text(9);
            e.sex = query.text(10);
            e.jobName = query.text(11);
            e.jobCode = int(query.int64(12));
            e.entryDate = query.text(13);
            e.insuranceNumber = query.text(14);
            e.account = query.text(15);
            // List columns follow the 16 fixed ones in the order positions gave them, counting
            // only valid positions. For example, positions {3, 0, 7} read C3 at 16 and C7 at 17.
            int column = 16;
            for (int p : positions)
                if (p >= 1 && p <= RefListLayout::ColumnCount) {
                    // A NULL is recorded in emptyColumns, and the position still gets whatever
                    // amount reads from it.
                    if (query.isNull(column))
                        e.emptyColumns.insert(p);
                    e.columns.insert(p, query.amount(column++));
                }
            rows.insert(code, std::move(row));
        }
    }
    month.detach(QStringLiteral("base"));
    return rows;
}

Workshop workshop(const QString &baseFile)
{
    Database base(baseFile, Database::Mode::ReadOnly);
    const QStringList row = DepartmentStore::load(base);
    // The four fields are picked from the loaded row by DepartmentStore's indexes.
    return {row[DepartmentStore::IdNumber], row[DepartmentStore::Name], row[DepartmentStore::Manager], row[DepartmentStore::Address]};
}

} // namespace TransferSourceStore
