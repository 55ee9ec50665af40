/*
 * Checks the format window that each transfer kind opens while sending.
 * TransferFixture::sendEveryone sends all employees with structure 5 to a destination and hands
 * the opened format window to a callback, which presses its buttons and records what it shows. The
 * tests compare the window's name, caption and locked fields, the progress bar, the messages the
 * clerk reads, and the files left at the destination. They also check which folders
 * DestinationMemory offers the next DiskBank.
 */
#include "support/TestRegistry.h"
#include "TransferFixture.h"

#include "support/WindowSteps.h"
#include "transfer/DestinationMemory.h"
#include "transfer/ui/DiskBank.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace WindowSteps;
using TransferFixture::Person;

namespace {

constexpr qint64 Rial = 10000;
// Every structure here is saved under this code, and each sendEveryone call uses the same code.
constexpr int StructureCode = 5;

// The three amounts sit in column 6 as multiples of Rial. Their total, 1,000,000 + 2,000,000 +
// 500,000, gives the 3,500,000 that the Mellat window shows.
QList<Person> threePeople()
{
    return {{1, "علي", "رضايي", "111", "", {{6, 1000000 * Rial}}},
            {2, "مريم", "احمدي", "222", "", {{6, 2000000 * Rial}}},
            {3, "رضا", "كريمي", "333", "", {{6, 500000 * Rial}}}};
}

// Both the bank and the insurance settings are filled, so one helper serves every kind in the data
// table. The name set here is the text the window must show in StructName.
void addStructure(TestDataFolder &folder, TransferKind kind)
{
    TransferStructure s = TransferFixture::structure(folder, StructureCode, kind);
    s.name = QStringLiteral("حقوق ماهانه");
    s.bank = {QStringLiteral("0120"), QStringLiteral("04567"), QStringLiteral("00123"), QStringLiteral("1"), 6, false};
    s.insurance = {0, 6, 6, 0, 6, 6, 6, 0, 0, QStringLiteral("23")};
    TransferStructures::save(folder.base(), s);
}

} // namespace

class FormatWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    // Each kind opens its own window, showing the structure; Exit writes nothing, OK writes
    // the kind's files, runs the progress bar to its end and closes the window.
    void eachKindHasItsWindow_data()
    {
        QTest::addColumn<TransferKind>("kind");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("files");
        QTest::newRow("Bank Melli") << TransferKind::BankMelli << "DiskBankMelli" << "ارسال اطلاعات به بانك ملي" << 1;
        QTest::newRow("SIBA") << TransferKind::Siba << "DiskBankMelli_Siba" << "ارسال اطلاعات به بانك ملي - سيبا" << 1;
        QTest::newRow("Mellat") << TransferKind::Mellat << "DiskBankMellat" << "ارسال اطلاعات به بانك ملت" << 1;
        QTest::newRow("Tejarat") << TransferKind::Tejarat << "DiskBankTejarat" << "ارسال اطلاعات به بانك تجارت" << 1;
        QTest::newRow("insurance") << TransferKind::Insurance << "DiskBankBM" << "ارسال اطلاعات به اداره بيمه تامين اجتماعي" << 2;
    }
    void eachKindHasItsWindow()
    {
        QFETCH(TransferKind, kind);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(int, files);
        TestDataFolder folder(QDate::currentDate());
        QVERIFY(folder.ok());
        TransferFixture::addList(folder, threePeople());
        addStructure(folder, kind);
        QTemporaryDir out;

        QString openedName, openedTitle, structureShown;
        bool settingsLocked = false;
        // First pass: the window is read and closed with Exit. The destination must then stay
        // empty.
        QVERIFY(TransferFixture::sendEveryone(folder, StructureCode, out.path(), [&](QWidget *format) {
            openedName = format->objectName();
            openedTitle = format->windowTitle();
            structureShown = control<QLineEdit>(format, "StructName")->text();
            // A disabled Kind box is taken as proof that the structure's settings cannot be edited
            // from this window.
            settingsLocked = !control<QLineEdit>(format, "Kind")->isEnabled();
            click(format, "ExitCmd");
        }));
        QCOMPARE(openedName, window);
        QCOMPARE(openedTitle, caption);
        QCOMPARE(structureShown, QStringLiteral("حقوق ماهانه"));
        QVERIFY(settingsLocked);
        QVERIFY(TransferFixture::filesIn(out.path()).isEmpty());

        int progress = -1, progressEnd = 0;
        bool stillOpen = true;
        // Second pass: pressing OK should write the files and close the window. If it stays open,
        // it is closed so the send can return.
        QVERIFY(TransferFixture::sendEveryone(folder, StructureCode, out.path(), [&](QWidget *format) {
            click(format, "OkCmd");
            auto *bar = control<QProgressBar>(format, "PB1");
            progress = bar->value();
            progressEnd = bar->maximum();
            stillOpen = format->isVisible();
            if (stillOpen)
                click(format, "ExitCmd");
        }));
        // On failure the clerk's messages are printed, so a refused write shows its reason.
        QVERIFY2(!stillOpen, qPrintable(folder.messages.texts().join(u'\n')));
        QCOMPARE(progress, progressEnd);
        // With one file the maximum is 2 × (1 + 1) = 4. With the two insurance files it is 2 × (2
        // + 1) = 6.
        QCOMPARE(progressEnd, 2 * (files + 1));   // each file staged, then the set renamed in; in DATA/BANK, then delivered
        QCOMPARE(TransferFixture::filesIn(out.path()).size(), files);
    }

    // The insurance window shows every setting the files are written from, the two shares and
    // the rate too, each on the window and not editable.
    void insuranceShowsEverySetting()
    {
        TestDataFolder folder(QDate::currentDate());
        QVERIFY(folder.ok());
        TransferFixture::addList(folder, threePeople());
        TransferStructure s = TransferFixture::structure(folder, StructureCode, TransferKind::Insurance);
        // Each setting gets a distinct value, so the text of each box shows which setting it
        // displays, in the order of the names below.
        s.insurance = {191, 6, 7, 8, 9, 10, 101, 102, 103, QStringLiteral("23")};
        TransferStructures::save(folder.base(), s);
        QTemporaryDir out;
        QStringList shown, editable, outside;
        QVERIFY(TransferFixture::sendEveryone(folder, StructureCode, out.path(), [&](QWidget *format) {
            format->show();
            // Pending events are processed so the shown window lays out its boxes before their
            // positions are measured.
            QApplication::processEvents();
            for (const char *name : {"WorkedDays", "DayliSalary", "MonthlySalary", "IncludedBimeh", "SumIncludedBimeh", "TotalSum",
                                     "EmployeeBimeh", "MasterBimeh", "NoWorkBimeh", "BimehRate"}) {
                auto *box = control<QLineEdit>(format, name);
                shown << box->text();
                if (box->isEnabled())
                    editable << QString::fromLatin1(name);
                // Each box's rectangle, mapped into window coordinates, must lie wholly inside the
                // window, or the box is counted as off the window.
                if (!format->rect().contains(QRect(box->mapTo(format, QPoint(0, 0)), box->size())))
                    outside << QString::fromLatin1(name);
            }
            click(format, "ExitCmd");
        }));
        QCOMPARE(shown, (QStringList{"191", "6", "7", "8", "9", "10", "101", "102", "103", "23"}));
        QCOMPARE(editable, QStringList());
        QCOMPARE(outside, QStringList());
    }

    void mellatShowsSumAndCount()
    {
        TestDataFolder folder(QDate::currentDate());
        QVERIFY(folder.ok());
        TransferFixture::addList(folder, threePeople());
        addStructure(folder, TransferKind::Mellat);
        QTemporaryDir out;
        QString sum, count;
        QVERIFY(TransferFixture::sendEveryone(folder, StructureCode, out.path(), [&](QWidget *format) {
            sum = control<QLineEdit>(format, "TotalSum")->text();
            count = control<QLineEdit>(format, "Count")->text();
            click(format, "ExitCmd");
        }));
        QCOMPARE(sum, QStringLiteral("3,500,000"));
        // The count text is compared with its surrounding spaces.
        QCOMPARE(count, QStringLiteral(" 3 نفر "));
    }

    // What a bank would reject is told to the clerk in the format window, which stays open;
    // nothing reaches the destination. An employee missing from the register is listed and
    // the others are still sent.
    void refusalsReachTheClerk_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("told");
        QTest::addColumn<int>("delivered");   // files at the destination
        QTest::newRow("negative amount") << "negative" << QStringList{"فايلي نوشته نشد", "3 رضا كريمي: مبلغ منفي است"} << 0;
        QTest::newRow("empty account") << "empty account" << QStringList{"فايلي نوشته نشد", "3 رضا كريمي: شماره حساب ندارد"} << 0;
        QTest::newRow("account not digits") << "letters" << QStringList{"فايلي نوشته نشد", "3 رضا كريمي: شماره حساب عدد نيست"} << 0;
        QTest::newRow("into DATA/BANK") << "bank folder" << QStringList{"DATA/BANK"} << 0;
        QTest::newRow("not in the register") << "unregistered" << QStringList{"اين كارمندان در فايل نوشته نشدند:", "3 رضا كريمي"} << 1;
    }
    void refusalsReachTheClerk()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, told);
        QFETCH(int, delivered);
        TestDataFolder folder(QDate::currentDate());
        QVERIFY(folder.ok());
        QList<Person> people = threePeople();
        if (fault == QStringLiteral("negative"))
            people[2].values[6] = -5 * Rial;
        if (fault == QStringLiteral("empty account"))
            people[2].flow.clear();
        if (fault == QStringLiteral("letters"))
            people[2].flow = QStringLiteral("12A4");
        if (fault == QStringLiteral("unregistered"))
            people[2].inRegister = false;
        TransferFixture::addList(folder, people);
        addStructure(folder, TransferKind::Tejarat);
        QTemporaryDir out;
        // Only the "bank folder" case sends into the folder's own DATA/BANK. Every other case
        // sends to the temporary folder.
        const QString destination = fault == QStringLiteral("bank folder") ? folder.paths().bankDir() : out.path();

        bool stillOpen = false;
        QVERIFY(TransferFixture::sendEveryone(folder, StructureCode, destination, [&](QWidget *format) {
            click(format, "OkCmd");
            stillOpen = format->isVisible();
            if (stillOpen)
                click(format, "ExitCmd");
        }));
        const QString said = folder.messages.texts().join(u'\n');
        for (const QString &part : told)
            QVERIFY2(said.contains(part), qPrintable(said));
        // The window stays open exactly when nothing was delivered. A partial send, with one
        // employee left out, still closes it.
        QCOMPARE(stillOpen, delivered == 0);
        QCOMPARE(TransferFixture::filesIn(out.path()).size(), delivered);
        if (delivered)
            QCOMPARE(TransferFixture::readFile(out.filePath("TRANS.DAT")).size(), 3 * 31);   // blank record + two employees
    }

    // The next run offers the folder delivered to last, for the hard disk and the medium
    // each; a refused run does not change it.
    void offersTheFolderDeliveredToLast()
    {
        // DestinationMemory is not tied to the test folder, so both slots are cleared first: the
        // hard-disk slot (false) and the medium slot (true). A fresh window then starts with an
        // empty Dir1.
        DestinationMemory::remember({QString(), false});
        DestinationMemory::remember({QString(), true});
        TestDataFolder folder(QDate::currentDate());
        QVERIFY(folder.ok());
        TransferFixture::addList(folder, threePeople());
        addStructure(folder, TransferKind::Tejarat);
        QTemporaryDir out;
        QTemporaryDir medium;
        {
            DiskBank fresh(folder.context());
            QCOMPARE(control<QLineEdit>(&fresh, "Dir1")->text(), QString());
        }
        QVERIFY(TransferFixture::sendEveryone(folder, StructureCode, out.path(), TransferFixture::pressOk));
        // This send into DATA/BANK is refused, so the remembered hard-disk folder must stay
        // out.path().
        QVERIFY(TransferFixture::sendEveryone(folder, StructureCode, folder.paths().bankDir(), TransferFixture::pressOk));   // refused
        DestinationMemory::remember({medium.path(), true});

        DiskBank next(folder.context());
        QCOMPARE(control<QLineEdit>(&next, "Dir1")->text(), out.path());
        // Switching between the medium and hard-disk buttons swaps Dir1 to the folder remembered
        // for each.
        control<QRadioButton>(&next, "opFloppy")->setChecked(true);
        QCOMPARE(control<QLineEdit>(&next, "Dir1")->text(), medium.path());
        control<QRadioButton>(&next, "opHDD")->setChecked(true);
        QCOMPARE(control<QLineEdit>(&next, "Dir1")->text(), out.path());
    }
};

DOLVIRA_TEST_CLASS(FormatWindowsTest)

#include "FormatWindowsTest.moc"
