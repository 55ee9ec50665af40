#include "transfer/TransferSource.h"

#include "payroll/MonthFile.h"
#include "storage/DataPaths.h"
#include "storage/Database.h"
#include "storage/RefListLayout.h"

#include <QHash>
#include <QSet>

namespace {

const QString NotInListText = QStringLiteral("%1: در ليست اين ماه نيست");
const QString NotInRegisterText = QStringLiteral("%1 %2 %3: در پرونده كارمندان نيست");

struct MonthRow
{
    TransferEmployee employee;
    bool registered = false;
};

} // namespace

namespace TransferSource {

TransferSelection read(const DataPaths &paths, const ListEntry &list, const std::vector<uint32_t> &chosen,
                       const QList<int> &positions, bool savingsAccount)
{
    Database month = MonthFile::open(paths, list, Database::Mode::ReadOnly);
    month.attach(paths.baseDatabase(), QStringLiteral("base"));

    // column names come from the layout, never from input
    QString columns;
    for (int p : positions)
        if (p >= 1 && p <= RefListLayout::ColumnCount)
            columns += QStringLiteral(", m.C%1").arg(p);
    const QString account = savingsAccount ? QStringLiteral("e.Store_Number") : QStringLiteral("e.Flow_Number");
    Statement query = month.prepare(
        QStringLiteral("SELECT m.HandyCode, m.Name, m.Family_Name, e.HandyCode, e.Name, e.Family_Name, e.Father_Name, e.ID_Number, "
                       "e.Birth_Date, e.Birth_Place, e.Sex, e.Job_Name, e.Job_Code, e.Entry_Date, e.InsuranceNumber, %1%2 "
                       "FROM RefList m LEFT JOIN base.Employee e ON e.HandyCode = m.HandyCode")
            .arg(account, columns));

    QHash<uint32_t, MonthRow> rows;
    rows.reserve(qsizetype(chosen.size()));
    QSet<uint32_t> wanted(chosen.begin(), chosen.end());
    while (query.step()) {
        const auto code = uint32_t(query.int64(0));
        if (!wanted.contains(code))
            continue;
        MonthRow row;
        TransferEmployee &e = row.employee;
        e.handyCode = code;
        row.registered = !query.isNull(3);
        e.name = row.registered ? query.text(4) : query.text(1);
        e.familyName = row.registered ? query.text(5) : query.text(2);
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
        int column = 16;
        for (int p : positions)
            if (p >= 1 && p <= RefListLayout::ColumnCount) {
                if (query.isNull(column))
                    e.emptyColumns.insert(p);
                e.columns.insert(p, query.amount(column++));
            }
        rows.insert(code, std::move(row));
    }
    month.detach(QStringLiteral("base"));

    TransferSelection selection;
    selection.employees.reserve(chosen.size());
    for (uint32_t code : chosen) {
        const auto it = rows.constFind(code);
        if (it == rows.constEnd())
            selection.skipped << NotInListText.arg(code);
        else if (!it->registered)
            selection.skipped << NotInRegisterText.arg(code).arg(it->employee.name.trimmed(), it->employee.familyName.trimmed());
        else
            selection.employees.push_back(it->employee);
    }
    return selection;
}

} // namespace TransferSource
