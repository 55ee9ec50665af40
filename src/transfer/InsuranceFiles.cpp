/*
 * Fills the two insurance tables. fillWorkers appends one record per employee to the workers table
 * and returns the sums of the values as they were stored. updateWorkshop then writes those sums,
 * with the workshop's details, into the first live record of the workshop table. Texts pass
 * through the converter into DOS bytes. An employee is skipped, described in the refusals and left
 * out of the sums when a listed column is empty, the employer-only share cannot be formed or is
 * negative, the identity number cannot be converted, or a field does not fit.
 */
#include "transfer/InsuranceFiles.h"

#include "common/Calendar.h"
#include "common/TAVIL_WINTODOS.h"
#include "common/TypedNumber.h"
#include "storage/DbfTable.h"
#include "transfer/DbfRowWriter.h"
#include "transfer/TransferText.h"

namespace {

const QString Male = QStringLiteral("مرد");
const QString Female = QStringLiteral("زن");
const QString Iran = QStringLiteral("ايران");
const QString DoesNotFitText = QStringLiteral("مقدار فيلدهاي %1 در فايل بيمه جا نمي گيرد");
const QString EmptyColumnText = QStringLiteral("ستون %1 خالي است");
const QString NegativeShareText = QStringLiteral("حق بيمه سهم كارفرما (ستون %1) از حق بيمه بيكاري (ستون %2) كمتر است");
const QString IdNumberText = QStringLiteral("شماره شناسنامه حرفي دارد كه در فايل بيمه نوشتني نيست");

// The text of a workshop field, cut before it is turned around; "-" when it is empty.
QByteArray workshopText(const TAVIL_WINTODOS &converter, const QString &text, int length)
{
    const QByteArray bytes = TransferText::dos(converter, text.left(length));
    return bytes.isEmpty() ? QByteArray("-") : bytes;
}

} // namespace

namespace InsuranceFiles {

InsuranceSums fillWorkers(DbfTable &workers, const std::vector<TransferEmployee> &employees, const InsuranceSettings &settings,
                          int listYear, int listMonth, const Workshop &workshop, const TAVIL_WINTODOS &converter,
                          QStringList *refusals)
{
    // listYear % 100 keeps two digits: 1402 gives 2.
    const Amount yy = Amount::fromWhole(listYear % 100);
    const Amount mm = Amount::fromWhole(listMonth);
    const QByteArray male = TransferText::dos(converter, Male);
    const QByteArray female = TransferText::dos(converter, Female);
    const QByteArray iran = TransferText::dos(converter, Iran);
    // the run refuses a workshop code the code page cannot hold before it gets here
    const QByteArray workshopCode = TransferText::windows(converter, workshop.idNumber).value_or(QByteArray());

    InsuranceSums sums;
    for (const TransferEmployee &e : employees) {
        // an empty value is not a zero: paying it as 0 would report a wrong wage
        QStringList why;
        // positions() leaves out unset columns, so only the columns the structure names can refuse
        // an employee here.
        for (int p : settings.positions())
            if (e.emptyColumns.contains(p))
                why << EmptyColumnText.arg(p);
        const Amount unemployment = e.column(settings.unemployment);
        const Amount employer = e.column(settings.employerShare);
        // The employer-only share is the employer share less unemployment, for example 700 less
        // 200 gives 500; no value from minus, or a result below zero, refuses the employee.
        const std::optional<Amount> employerOnly = employer.minus(unemployment);
        if (!employerOnly || *employerOnly < Amount())
            why << NegativeShareText.arg(settings.employerShare).arg(settings.unemployment);
        const std::optional<QByteArray> idNumber = TransferText::windows(converter, e.idNumber);
        if (!idNumber)
            why << IdNumberText;
        if (!why.isEmpty()) {
            *refusals << e.label() + QStringLiteral(": ") + why.join(QStringLiteral("، "));
            continue;
        }

        // All the checks above run before the record is appended, so an employee refused by them
        // adds no record.
        DbfRowWriter row(workers, workers.appendRecord());
        row.text("DSW_ID", workshopCode);
        row.number("DSW_YY", yy);
        row.number("DSW_MM", mm);
        row.text("DSW_LISTNO", "01");
        // Only the first eight characters of the insurance number are read, normalised, as a whole
        // number for a numeric field.
        row.number("DSW_ID1", Amount::fromWhole(TypedNumber::rounded(TransferText::normalised(e.insuranceNumber.left(8)))));
        // left() cuts the converted bytes, so these limits count bytes of DOS text, not characters
        // typed.
        row.text("DSW_FNAME", TransferText::dos(converter, e.name).left(19));
        row.text("DSW_LNAME", TransferText::dos(converter, e.familyName).left(24));
        row.text("DSW_DNAME", TransferText::dos(converter, e.fatherName).left(19));
        row.text("DSW_IDNO", *idNumber);
        row.text("DSW_IDPLC", TransferText::dos(converter, e.birthPlace).left(29));
        row.text("DSW_IDATE", Calendar::ShortDate(e.birthDate).toLatin1());
        row.text("DSW_SEX", e.sex.trimmed() == Male ? male : female);
        row.text("DSW_NAT", iran);
        row.text("DSW_OCP", TransferText::dos(converter, e.jobName));
        row.text("DSW_SDATE", Calendar::ShortDate(e.entryDate).toLatin1());
        row.text("DSW_EDATE", {});
        // whole days: the part after the point is dropped, not rounded
        const Amount days = row.number("DSW_DD", Amount::fromWhole((e.column(settings.workedDays).ticks() / Amount::Scale) % 100));
        // Each value returned is the value as stored, so the workshop totals equal what the
        // workers table holds after rounding to each field's decimals.
        const Amount rooz = row.number("DSW_ROOZ", e.column(settings.dailyWage));
        const Amount mah = row.number("DSW_MAH", e.column(settings.monthlyWage));
        const Amount maz = row.number("DSW_MAZ", e.column(settings.includedBenefits));
        const Amount mash = row.number("DSW_MASH", e.column(settings.sumIncluded));
        const Amount totl = row.number("DSW_TOTL", e.column(settings.totalSum));
        const Amount bime = row.number("DSW_BIME", e.column(settings.employeeShare));
        row.number("DSW_PRATE", Amount());
        row.text("DSW_JOB", "0" + QByteArray::number(e.jobCode));
        row.text("PER_NATCOD", {});
        row.text("DSW_BDATE", Calendar::ShortDate(e.birthDate).toLatin1());
        // Any field that is missing or too narrow refuses the whole employee, and nothing of that
        // employee reaches the sums.
        if (!row.failedFields().isEmpty()) {
            *refusals << e.label() + QStringLiteral(": ") + DoesNotFitText.arg(QString::fromLatin1(row.failedFields().join(", ")));
            continue;
        }
        ++sums.count;
        // The stored whole days are added, not the column's own value.
        sums.days += days.ticks() / Amount::Scale;
        // overflow would need sums beyond 10^14 rials; plus() keeps it exact up to there
        sums.dailyWage = sums.dailyWage.plus(rooz).value_or(sums.dailyWage);
        sums.monthlyWage = sums.monthlyWage.plus(mah).value_or(sums.monthlyWage);
        sums.included = sums.included.plus(maz).value_or(sums.included);
        sums.sumIncluded = sums.sumIncluded.plus(mash).value_or(sums.sumIncluded);
        sums.total = sums.total.plus(totl).value_or(sums.total);
        sums.employeeShare = sums.employeeShare.plus(bime).value_or(sums.employeeShare);
        // The employer total adds the employer-only part computed above, which has no field of its
        // own in the workers record.
        sums.employerShare = sums.employerShare.plus(*employerOnly).value_or(sums.employerShare);
        sums.unemployment = sums.unemployment.plus(unemployment).value_or(sums.unemployment);
    }
    return sums;
}

QByteArrayList updateWorkshop(DbfTable &workshopTable, const InsuranceSums &sums, const InsuranceSettings &settings,
                              int listYear, int listMonth, const Workshop &workshop, const TAVIL_WINTODOS &converter)
{
    // the first live record: readers skip a deleted one, so figures written there are lost
    int first = 0;
    // When the table is empty or every record is deleted, a new record is appended instead of
    // reusing a deleted one.
    while (first < workshopTable.recordCount() && workshopTable.isDeleted(first))
        ++first;
    if (first == workshopTable.recordCount())
        first = workshopTable.appendRecord();
    DbfRowWriter row(workshopTable, first);
    // the run refuses a workshop code the code page cannot hold before it gets here
    const QByteArray code = TransferText::windows(converter, workshop.idNumber).value_or(QByteArray());
    // An empty code, including one the converter could not hold, is written as "1".
    row.text("DSK_ID", code.isEmpty() ? QByteArray("1") : code);
    row.text("DSK_NAME", workshopText(converter, workshop.name, 29));
    row.text("DSK_FARM", workshopText(converter, workshop.manager, 29));
    row.text("DSK_ADRS", workshopText(converter, workshop.address, 39));
    row.number("DSK_YY", Amount::fromWhole(listYear % 100));
    row.number("DSK_MM", Amount::fromWhole(listMonth));
    row.number("DSK_KIND", Amount());
    row.text("DSK_LISTNO", "01");
    // The count is written twice: as text digits in DSK_DISC and as a number in DSK_NUM.
    row.text("DSK_DISC", QByteArray::number(sums.count));
    row.number("DSK_NUM", Amount::fromWhole(sums.count));
    row.number("DSK_TDD", Amount::fromWhole(sums.days));
    row.number("DSK_TROOZ", sums.dailyWage);
    row.number("DSK_TMAH", sums.monthlyWage);
    row.number("DSK_TMAZ", sums.included);
    row.number("DSK_TMASH", sums.sumIncluded);
    row.number("DSK_TTOTL", sums.total);
    row.number("DSK_TBIME", sums.employeeShare);
    row.number("DSK_TKOSO", sums.employerShare);
    row.number("DSK_BIC", sums.unemployment);
    row.number("DSK_RATE", TypedNumber::amount(settings.rate));
    row.number("DSK_PRATE", Amount());
    // Only the names of failed fields are returned, and the caller decides whether to refuse;
    // fields not written here keep their earlier values.
    return row.failedFields();
}

} // namespace InsuranceFiles
