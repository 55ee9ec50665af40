/*
 * Builds the data a transfer test runs on and drives the transfer window by its controls. addList
 * copies the month template into the 1401/2 month file, then writes each person into the register,
 * the month's list or both, and appends the History row, committing the base before the month.
 * structure, readFile and filesIn are thin helpers. sendEveryone steps through the DiskBank window
 * and hands the format window it opens to ModalDriver, where pressOk can close it.
 */
#include "TransferFixture.h"

#include "payroll/HistoryStore.h"
#include "payroll/MonthFile.h"
#include "storage/AtomicFile.h"
#include "storage/Transaction.h"
#include "support/ModalDriver.h"
#include "support/WindowSteps.h"
#include "transfer/ui/DiskBank.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QtTest>

namespace TransferFixture {

void addList(TestDataFolder &folder, const QList<Person> &people)
{
    const DataPaths paths = folder.paths();
    const QString monthPath = paths.monthFile(Year, Month);
    // RefList must exist with its C columns before rows go in, so the month file starts as a copy
    // of the template; a failed copy ends addList through QVERIFY.
    QVERIFY(AtomicFile::copy(paths.monthTemplate(), monthPath));
    Database month(monthPath);
    // Both transactions are committed only after every person and the History row are written, so
    // the register, the list and the history land together.
    Transaction inMonth(month);
    Transaction inBase(folder.base());
    // RefList's AutoCode counts only the people put in the list, from 1 in the order given, while
    // HandyCode carries each person's own code.
    int autoCode = 0;
    for (const Person &p : people) {
        if (p.inRegister) {
            Statement e = folder.base().prepare(QStringLiteral(
                "INSERT INTO Employee (AutoCode, HandyCode, Name, Family_Name, Father_Name, ID_Number, Birth_Date, Birth_Place, Sex, "
                "Entry_Date, Job_Code, Job_Name, Flow_Number, Store_Number, InsuranceNumber, Enabled) "
                "VALUES (?, ?, ?, ?, ?, '123', '1360/05/09', 'تهران', ?, '1390/01/15', 12, 'كارمند', ?, ?, ?, 1)"));
            e.bind(1, int(p.code)).bind(2, int64_t(p.code)).bind(3, p.name).bind(4, p.familyName).bind(5, p.fatherName).bind(6, p.sex);
            e.bind(7, p.flow).bind(8, p.store).bind(9, p.insuranceNumber).run();
        }
        if (p.inList) {
            QString columns, marks;
            // Each value becomes a column C<position>: for {6, 191} the SQL gets ", C6, C191" and
            // ", ?, ?". The bind loop below walks the same QMap in the same key order, so
            // placeholders and values line up.
            for (auto it = p.values.cbegin(); it != p.values.cend(); ++it) {
                columns += QStringLiteral(", C%1").arg(it.key());
                marks += QStringLiteral(", ?");
            }
            Statement r = month.prepare(QStringLiteral("INSERT INTO RefList (AutoCode, HandyCode, Name, Family_Name, Enabled%1) "
                                                       "VALUES (?, ?, ?, ?, 1%2)").arg(columns, marks));
            r.bind(1, ++autoCode).bind(2, int64_t(p.code)).bind(3, p.name).bind(4, p.familyName);
            // Placeholders 1 to 4 hold the fixed columns, so the values start at 5.
            int i = 5;
            for (qint64 ticks : p.values)
                r.bind(i++, int64_t(ticks));
            r.run();
        }
    }
    HistoryStore::append(folder.base(), Year, Month, 1);
    inBase.commit();
    inMonth.commit();
}

TransferStructure structure(TestDataFolder &folder, int code, TransferKind kind)
{
    return TransferStructures::create(folder.base(), code, kind);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which then fails the caller's comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The steps run in this order: choose the structure, click Command4, type the destination, then
// reset the failure flag and arm the handler before PRNCmd, because that click opens the format
// window in which inFormat runs.
bool sendEveryone(TestDataFolder &folder, int structureCode, const QString &destination, const std::function<void(QWidget *)> &inFormat)
{
    using namespace WindowSteps;
    DiskBank window(folder.context());
    auto *structures = control<QComboBox>(&window, "BankCombo");
    structures->setCurrentIndex(structures->findData(structureCode));
    click(&window, "Command4");
    type(&window, "Dir1", destination);
    ModalDriver::resetFailure();
    ModalDriver::onNextModal(inFormat);
    click(&window, "PRNCmd");
    return !ModalDriver::failed();
}

void pressOk(QWidget *format)
{
    WindowSteps::click(format, "OkCmd");
    // A refused OK leaves the format window visible; Exit closes it so the step that opened it can
    // end.
    if (format->isVisible())
        WindowSteps::click(format, "ExitCmd");
}

} // namespace TransferFixture
