/*
 * Sets up the data payslip printing reads. The constructor builds a month database with 200 column
 * titles and resets the base's DEPARTMENT, VamType, Fish_Def and Fish_RPT tables, then adds one
 * organisation and two loan types. Tests call addDefinition to map earning and deduction slots to
 * column positions through HF and HS fields. addPayslip then inserts one Fish_RPT row and writes
 * its amounts into FT, ST and Rem fields per slot, converting whole numbers with
 * Amount::fromWhole.
 */
#pragma once

#include "common/Amount.h"
#include "reports/PeriodCaption.h"
#include "reports/PrintContext.h"
#include "storage/Database.h"
#include "support/TestDataFolder.h"

#include <QTemporaryDir>
#include <map>

// A data folder with a month's column titles, an organisation, two loan types (the second
// without a name) and the payslip definitions and Fish_RPT rows a test adds.
class PayslipFixture
{
public:
    PayslipFixture()
    {
        // dir is declared before month, so it exists when the body assigns month; the file is
        // named 1401_1, the month that print() captions.
        month = Database(dir.filePath(QStringLiteral("1401_1.db")), Database::Mode::Create);
        month.execute(QStringLiteral("CREATE TABLE RefTitles (AutoCode INTEGER, HandyCode INTEGER, Name TEXT, Activity INTEGER)"));
        Statement title = month.prepare(QStringLiteral("INSERT INTO RefTitles VALUES (?1, ?2, ?3, 1)"));
        // Only these positions get their own names: 1 has trailing spaces and 4 an empty name.
        // Every other position gets a generic name with its number.
        const std::map<int, QString> named{{1, QStringLiteral("حقوق پايه  ")}, {2, QStringLiteral("حق اولاد")},
                                           {3, QStringLiteral("اضافه كار")}, {4, QString()},
                                           {101, QStringLiteral("بيمه")}, {102, QStringLiteral("ماليات")}};
        // One statement is reused for all 200 rows; reset after each run lets it be bound again.
        for (int position = 1; position <= 200; ++position) {
            const auto found = named.find(position);
            title.bind(1, position).bind(2, position)
                .bind(3, found != named.end() ? found->second : QStringLiteral("ستون ") + QString::number(position));
            title.run();
            title.reset();
        }
        Database &base = folder.base();
        // Clears any rows the folder's base already holds, so counts and AutoCodes start from
        // nothing.
        base.execute(QStringLiteral("DELETE FROM DEPARTMENT; DELETE FROM VamType; DELETE FROM Fish_Def; DELETE FROM Fish_RPT"));
        base.prepare(QStringLiteral("INSERT INTO DEPARTMENT (Name, Manager) VALUES (?1, ?2)"))
            .bind(1, QStringLiteral("شركت نمونه  ")).bind(2, QStringLiteral("پرويز احمدي")).run();
        // The two loan types are tied to columns 150 and 151; the second has an empty name.
        Statement type = base.prepare(QStringLiteral("INSERT INTO VamType (AutoCode, Name, Type, ColumnCode) VALUES (?1, ?2, ?3, ?4)"));
        type.bind(1, 1).bind(2, QStringLiteral("وام مسكن ")).bind(3, QStringLiteral("وام")).bind(4, 150).run();
        // Reset is needed before the statement can be bound and run a second time.
        type.reset();
        type.bind(1, 2).bind(2, QString()).bind(3, QStringLiteral("پس انداز")).bind(4, 151).run();
    }

    // The print context of the payslips: the month of the list, the folder's pictures.
    PrintContext print() const { return PrintContext::of(folder.state, PeriodCaption::month(1401, 1)); }

    // slot -> column position
    void addDefinition(int number, const QString &name, bool print132, const std::map<int, int> &earnings,
                       const std::map<int, int> &deductions, const QString &motto = QStringLiteral("-"))
    {
        // The sum and remainder flags start at 0; each mapped slot is then written into HF<slot>
        // or HS<slot> by its own UPDATE.
        Statement insert = folder.base().prepare(
            QStringLiteral("INSERT INTO Fish_Def (AutoNumber, Name, Motto, Print132, Part_Sum1, PArt_Sum2, Remained) "
                           "VALUES (?1, ?2, ?3, ?4, 0, 0, 0)"));
        insert.bind(1, number).bind(2, name).bind(3, motto).bind(4, print132).run();
        for (const auto &[slot, position] : earnings)
            setSlot(number, QStringLiteral("HF%1").arg(slot), position);
        for (const auto &[slot, position] : deductions)
            setSlot(number, QStringLiteral("HS%1").arg(slot), position);
    }

    // One Fish_RPT row given in whole amounts; the maps fill only the slots they list.
    struct Payslip
    {
        // Every payslip is row 1 unless a test sets otherwise.
        int row = 1;
        QString first, last;
        int64_t code = 0;
        std::map<int, int64_t> earnings, deductions, balances;   // slot -> whole rials
        int64_t firstSum = 0, secondSum = 0, remained = 0;
    };

    void addPayslip(const Payslip &payslip)
    {
        Database &base = folder.base();
        Statement count = base.prepare(QStringLiteral("SELECT COUNT(*) FROM Fish_RPT"));
        count.step();
        // AutoCode is the row count plus one: the first payslip gets 1 and the second 2.
        const int64_t autoCode = count.int64(0) + 1;
        // SaveNumber and InsuranceNumber are built from the code, so code 501 gives 0102-55-501
        // and 778501.
        base.prepare(QStringLiteral("INSERT INTO Fish_RPT (AutoCode, Row, First_Name, Last_Name, HandyCode, SaveNumber, "
                                    "FirstSum, SecondSum, Remained, InsuranceNumber, Place, Job) "
                                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)"))
            .bind(1, autoCode).bind(2, payslip.row).bind(3, payslip.first).bind(4, payslip.last).bind(5, payslip.code)
            .bind(6, QStringLiteral("0102-55-%1").arg(payslip.code)).bind(7, Amount::fromWhole(payslip.firstSum))
            .bind(8, Amount::fromWhole(payslip.secondSum)).bind(9, Amount::fromWhole(payslip.remained))
            .bind(10, QStringLiteral("778%1").arg(payslip.code)).bind(11, QStringLiteral("دفتر مركزي"))
            .bind(12, QStringLiteral("كارشناس مالي")).run();
        // Writes one amount field of this payslip's row, found by its AutoCode.
        const auto set = [&](const QString &field, int64_t whole) {
            base.prepare(QStringLiteral("UPDATE Fish_RPT SET %1 = ?1 WHERE AutoCode = ?2").arg(field))
                .bind(1, Amount::fromWhole(whole)).bind(2, autoCode).run();
        };
        // Earnings go to FT<slot>, deductions to ST<slot> and balances to Rem<slot>.
        for (const auto &[slot, whole] : payslip.earnings)
            set(QStringLiteral("FT%1").arg(slot), whole);
        for (const auto &[slot, whole] : payslip.deductions)
            set(QStringLiteral("ST%1").arg(slot), whole);
        for (const auto &[slot, whole] : payslip.balances)
            set(QStringLiteral("Rem%1").arg(slot), whole);
    }

    // The base receives the organisation, loan types, definitions and payslips.
    TestDataFolder folder;
    QTemporaryDir dir;
    // The month's column titles, kept open for the fixture's lifetime.
    Database month;

private:
    // The field name is put into the SQL text; only the position and number are bound as
    // parameters.
    void setSlot(int number, const QString &field, int position)
    {
        folder.base().prepare(QStringLiteral("UPDATE Fish_Def SET %1 = ?1 WHERE AutoNumber = ?2").arg(field))
            .bind(1, position).bind(2, number).run();
    }
};
