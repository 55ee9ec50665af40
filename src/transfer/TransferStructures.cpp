#include "transfer/TransferStructures.h"

#include "common/PersianText.h"
#include "storage/Database.h"

namespace {

const QString Current = QStringLiteral("جاري");
const QString Savings = QStringLiteral("پس انداز");

int insuranceColumn(int position)
{
    return position > 0 && position < 199 ? position : 0;
}

} // namespace

namespace TransferStructures {

QList<Entry> list(Database &base)
{
    QList<Entry> entries;
    Statement query = base.prepare(QStringLiteral("SELECT StructCode, StructName, BANK FROM StructList ORDER BY rowid"));
    while (query.step())
        entries.append({int(query.int64(0)), PersianText::trimmedRight(query.text(1)), PersianText::trimmedRight(query.text(2))});
    return entries;
}

bool exists(Database &base, int code)
{
    Statement query = base.prepare(QStringLiteral("SELECT 1 FROM StructList WHERE StructCode = ?"));
    query.bind(1, code);
    return query.step();
}

std::optional<TransferStructure> find(Database &base, int code)
{
    Statement head = base.prepare(QStringLiteral("SELECT StructName, BANK FROM StructList WHERE StructCode = ?"));
    head.bind(1, code);
    if (!head.step())
        return std::nullopt;
    const std::optional<TransferKind> kind = TransferKinds::fromText(head.text(1));
    if (!kind)
        return std::nullopt;
    TransferStructure s;
    s.code = code;
    s.name = PersianText::trimmedRight(head.text(0));
    s.kind = *kind;
    if (TransferKinds::isBank(*kind)) {
        Statement q = base.prepare(QStringLiteral("SELECT SARNO, BRNO, FASL, CODAMAL, AMOUNT, ACCOUNT FROM MELLI WHERE StructCode = ?"));
        q.bind(1, code);
        if (!q.step())
            return std::nullopt;
        s.bank = {q.text(0), q.text(1), q.text(2), q.text(3), int(q.int64(4)), PersianText::sameText(q.text(5).trimmed(), Savings)};
    } else {
        Statement q = base.prepare(QStringLiteral(
            "SELECT OfficeNumber, ListNumber, WorkedDays, DayliSalary, MonthlySalary, IncludedBimeh, SumIncludedBimeh, TotalSum, "
            "EmployeeBimeh, MasterBimeh, NoWorkBimeh, BimehRate FROM Employee_Bimeh WHERE StructCode = ?"));
        q.bind(1, code);
        if (!q.step())
            return std::nullopt;
        s.officeNumber = q.text(0);
        s.listNumber = q.text(1);
        InsuranceSettings &i = s.insurance;
        i.workedDays = int(q.int64(2));
        i.dailyWage = int(q.int64(3));
        i.monthlyWage = int(q.int64(4));
        i.includedBenefits = int(q.int64(5));
        i.sumIncluded = int(q.int64(6));
        i.totalSum = int(q.int64(7));
        i.employeeShare = int(q.int64(8));
        i.employerShare = int(q.int64(9));
        i.unemployment = int(q.int64(10));
        i.rate = q.text(11);
    }
    return s;
}

TransferStructure create(Database &base, int code, TransferKind kind)
{
    TransferStructure s;
    s.code = code;
    s.kind = kind;
    s.name = TransferKinds::text(kind) + QString::number(code);
    Statement head = base.prepare(QStringLiteral("INSERT INTO StructList (StructCode, StructName, BANK) VALUES (?, ?, ?)"));
    head.bind(1, code).bind(2, s.name).bind(3, TransferKinds::text(kind)).run();
    if (TransferKinds::isBank(kind)) {
        s.bank.amountPosition = 0;   // a new structure names no amount column yet
        Statement q = base.prepare(QStringLiteral("INSERT INTO MELLI (StructCode, ACCOUNT) VALUES (?, ?)"));
        q.bind(1, code).bind(2, Current).run();
    } else {
        s.officeNumber = s.listNumber = QStringLiteral("1");
        Statement q = base.prepare(QStringLiteral(
            "INSERT INTO Employee_Bimeh (StructCode, OfficeNumber, ListNumber, WorkedDays, DayliSalary, MonthlySalary, "
            "IncludedBimeh, SumIncludedBimeh, TotalSum, EmployeeBimeh) VALUES (?, '1', '1', 0, 0, 0, 0, 0, 0, 0)"));
        q.bind(1, code).run();
    }
    return s;
}

TransferStructure keptInRange(TransferStructure s)
{
    if (!(s.bank.amountPosition > 5 && s.bank.amountPosition < 190))
        s.bank.amountPosition = 6;
    InsuranceSettings &i = s.insurance;
    for (int *column : {&i.workedDays, &i.dailyWage, &i.monthlyWage, &i.includedBenefits, &i.sumIncluded, &i.totalSum, &i.employeeShare})
        *column = insuranceColumn(*column);
    return s;
}

void save(Database &base, const TransferStructure &structure)
{
    const TransferStructure s = keptInRange(structure);
    Statement head = base.prepare(QStringLiteral("UPDATE StructList SET StructName = ? WHERE StructCode = ?"));
    head.bind(1, s.name).bind(2, s.code).run();
    if (TransferKinds::isBank(s.kind)) {
        Statement q = base.prepare(QStringLiteral(
            "UPDATE MELLI SET SARNO = ?, BRNO = ?, FASL = ?, CODAMAL = ?, AMOUNT = ?, ACCOUNT = ? WHERE StructCode = ?"));
        q.bind(1, s.bank.sarno).bind(2, s.bank.brno).bind(3, s.bank.fasl).bind(4, s.bank.codamal).bind(5, s.bank.amountPosition);
        q.bind(6, s.bank.savingsAccount ? Savings : Current).bind(7, s.code).run();
    } else {
        const InsuranceSettings &i = s.insurance;
        Statement q = base.prepare(QStringLiteral(
            "UPDATE Employee_Bimeh SET OfficeNumber = ?, ListNumber = ?, WorkedDays = ?, DayliSalary = ?, MonthlySalary = ?, "
            "IncludedBimeh = ?, SumIncludedBimeh = ?, TotalSum = ?, EmployeeBimeh = ?, MasterBimeh = ?, NoWorkBimeh = ?, "
            "BimehRate = ? WHERE StructCode = ?"));
        q.bind(1, s.officeNumber).bind(2, s.listNumber).bind(3, i.workedDays).bind(4, i.dailyWage).bind(5, i.monthlyWage);
        q.bind(6, i.includedBenefits).bind(7, i.sumIncluded).bind(8, i.totalSum).bind(9, i.employeeShare);
        q.bind(10, i.employerShare).bind(11, i.unemployment).bind(12, i.rate).bind(13, s.code).run();
    }
}

} // namespace TransferStructures
