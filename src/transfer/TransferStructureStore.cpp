/*
 * Reads and writes transfer structures in the base database. Each structure has a head row in
 * StructList: code, name and kind text. A bank structure has its settings in MELLI, and an
 * insurance structure has its settings in Employee_Bimeh. Each one is keyed by the same
 * StructCode. Adding a structure takes addHead and then addBank or addInsurance for the same code.
 * Nothing here checks that the head and the settings row agree.
 */
#include "transfer/TransferStructureStore.h"

#include "common/PersianText.h"
#include "storage/Database.h"

namespace {

// MELLI.ACCOUNT names the account kind in words
const QString Current = QStringLiteral("جاري");
// Stored in MELLI.ACCOUNT when the savings account is chosen. Current is stored otherwise.
const QString Savings = QStringLiteral("پس انداز");

// Expects the code, name and kind text as the first three columns of the query.
TransferStructureStore::Head headOf(const Statement &q)
{
    return {int(q.int64(0)), q.text(1), q.text(2)};
}

} // namespace

namespace TransferStructureStore {

// Every structure's head, ordered by code.
std::vector<Head> heads(Database &base)
{
    std::vector<Head> all;
    Statement query = base.prepare(QStringLiteral("SELECT StructCode, StructName, BANK FROM StructList ORDER BY StructCode"));
    while (query.step())
        all.push_back(headOf(query));
    return all;
}

std::optional<Head> head(Database &base, int code)
{
    Statement query = base.prepare(QStringLiteral("SELECT StructCode, StructName, BANK FROM StructList WHERE StructCode = ?"));
    query.bind(1, code);
    if (!query.step())
        return std::nullopt;
    return headOf(query);
}

bool exists(Database &base, int code)
{
    Statement query = base.prepare(QStringLiteral("SELECT 1 FROM StructList WHERE StructCode = ?"));
    query.bind(1, code);
    return query.step();
}

// Only text equal to Savings after trimming selects the savings account. Any other text, including
// Current or an empty value, means the current account.
std::optional<BankSettings> bank(Database &base, int code)
{
    Statement q = base.prepare(QStringLiteral("SELECT SARNO, BRNO, FASL, CODAMAL, AMOUNT, ACCOUNT FROM MELLI WHERE StructCode = ?"));
    q.bind(1, code);
    if (!q.step())
        return std::nullopt;
    return BankSettings{q.text(0), q.text(1), q.text(2), q.text(3), int(q.int64(4)), PersianText::sameText(q.text(5).trimmed(), Savings)};
}

// No settings row gives an empty result. The numeric columns are narrowed to int, and the rate is
// kept as text.
std::optional<InsuranceRow> insurance(Database &base, int code)
{
    Statement q = base.prepare(QStringLiteral(
        "SELECT OfficeNumber, ListNumber, WorkedDays, DayliSalary, MonthlySalary, IncludedBimeh, SumIncludedBimeh, TotalSum, "
        "EmployeeBimeh, MasterBimeh, NoWorkBimeh, BimehRate FROM Employee_Bimeh WHERE StructCode = ?"));
    q.bind(1, code);
    if (!q.step())
        return std::nullopt;
    InsuranceRow row;
    row.officeNumber = q.text(0);
    row.listNumber = q.text(1);
    InsuranceSettings &i = row.settings;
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
    return row;
}

void addHead(Database &base, const Head &head)
{
    Statement q = base.prepare(QStringLiteral("INSERT INTO StructList (StructCode, StructName, BANK) VALUES (?, ?, ?)"));
    q.bind(1, head.code).bind(2, head.name).bind(3, head.kindText).run();
}

// A new bank row starts with only its code and the current account. The other columns get the
// table's defaults.
void addBank(Database &base, int code)
{
    Statement q = base.prepare(QStringLiteral("INSERT INTO MELLI (StructCode, ACCOUNT) VALUES (?, ?)"));
    q.bind(1, code).bind(2, Current).run();
}

// A new insurance row starts with office and list numbers '1' and its salary columns at 0.
// MasterBimeh, NoWorkBimeh and BimehRate get the table's defaults.
void addInsurance(Database &base, int code)
{
    Statement q = base.prepare(QStringLiteral(
        "INSERT INTO Employee_Bimeh (StructCode, OfficeNumber, ListNumber, WorkedDays, DayliSalary, MonthlySalary, "
        "IncludedBimeh, SumIncludedBimeh, TotalSum, EmployeeBimeh) VALUES (?, '1', '1', 0, 0, 0, 0, 0, 0, 0)"));
    q.bind(1, code).run();
}

// Renaming touches only StructList, so the settings rows keep their link through the code.
void rename(Database &base, int code, const QString &name)
{
    Statement q = base.prepare(QStringLiteral("UPDATE StructList SET StructName = ? WHERE StructCode = ?"));
    q.bind(1, name).bind(2, code).run();
}

// The savings flag is written back as its word, the same text bank compares against when reading.
void writeBank(Database &base, int code, const BankSettings &bank)
{
    Statement q = base.prepare(QStringLiteral(
        "UPDATE MELLI SET SARNO = ?, BRNO = ?, FASL = ?, CODAMAL = ?, AMOUNT = ?, ACCOUNT = ? WHERE StructCode = ?"));
    q.bind(1, bank.sarno).bind(2, bank.brno).bind(3, bank.fasl).bind(4, bank.codamal).bind(5, bank.amountPosition);
    q.bind(6, bank.savingsAccount ? Savings : Current).bind(7, code).run();
}

// Writes every column that insurance reads, for the row of that code.
void writeInsurance(Database &base, int code, const InsuranceRow &insurance)
{
    const InsuranceSettings &i = insurance.settings;
    Statement q = base.prepare(QStringLiteral(
        "UPDATE Employee_Bimeh SET OfficeNumber = ?, ListNumber = ?, WorkedDays = ?, DayliSalary = ?, MonthlySalary = ?, "
        "IncludedBimeh = ?, SumIncludedBimeh = ?, TotalSum = ?, EmployeeBimeh = ?, MasterBimeh = ?, NoWorkBimeh = ?, "
        "BimehRate = ? WHERE StructCode = ?"));
    q.bind(1, insurance.officeNumber).bind(2, insurance.listNumber).bind(3, i.workedDays).bind(4, i.dailyWage);
    q.bind(5, i.monthlyWage).bind(6, i.includedBenefits).bind(7, i.sumIncluded).bind(8, i.totalSum);
    q.bind(9, i.employeeShare).bind(10, i.employerShare).bind(11, i.unemployment).bind(12, i.rate).bind(13, code).run();
}

} // namespace TransferStructureStore
