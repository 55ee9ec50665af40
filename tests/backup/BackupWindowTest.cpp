// The disk prompts and the backup and restore windows, driven offscreen by their controls.
#include "backup/BackupTexts.h"
#include "backup/BackupFixture.h"
#include "backup/ui/BackupDbf.h"
#include "backup/ui/Restore.h"
#include "media/DiskRecord.h"
#include "media/ui/DiskGetMsg.h"
#include "storage/DataLink.h"
#include "support/TestDataFolder.h"
#include "support/WindowSteps.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace BackupFixture;
using namespace WindowSteps;

class BackupWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void diskPromptsTakeOnlyASuitableMedium_data()
    {
        QTest::addColumn<int>("expected");   // 0: DiskMsg (an empty medium), else DiskGetMsg for that number
        QTest::addColumn<QString>("medium"); // none, empty, file, disk2
        QTest::addColumn<QString>("said");   // empty when the prompt accepts
        const QString noDisk = QStringLiteral("هيچ ديسكتي در فلاپي درايو وجود ندارد");
        QTest::newRow("write: no medium") << 0 << "none" << noDisk;
        QTest::newRow("write: medium with files") << 0 << "file"
                                              << QStringLiteral("فلاپي ديسك موجود فرمت نشده است ؛ از فلاپي فرمت شده استفاده كنيد!!");
        QTest::newRow("write: empty medium") << 0 << "empty" << QString();
        QTest::newRow("write: only the system's folders") << 0 << "system" << QString();
        QTest::newRow("read: only the system's folders") << 1 << "system" << QStringLiteral("فلاپي ديسك موجود فاقد اطلاعات مي باشد!");
        QTest::newRow("read: no medium") << 1 << "none" << noDisk;
        QTest::newRow("read: empty medium") << 1 << "empty" << QStringLiteral("فلاپي ديسك موجود فاقد اطلاعات مي باشد!");
        QTest::newRow("read: files but no DISK.BAK") << 1 << "file"
                                                    << QStringLiteral("شماره ديسك موجود در فلاپي اشباه است ديسك مورد نظر را در درايو قرار دهيد ");
        QTest::newRow("read: disk 2 when 1 is asked") << 1 << "disk2"
                                                     << QStringLiteral("شماره ديسك موجود در فلاپي اشباه است ديسك مورد نظر را در درايو قرار دهيد ");
        QTest::newRow("read: disk 2 when 2 is asked") << 2 << "disk2" << QString();
    }

    void diskPromptsTakeOnlyASuitableMedium()
    {
        QFETCH(int, expected);
        QFETCH(QString, medium);
        QFETCH(QString, said);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        QTemporaryDir media;
        const QString drive = media.path() + QStringLiteral("/drive");
        if (medium != QStringLiteral("none"))
            QVERIFY(QDir().mkpath(drive));
        if (medium == QStringLiteral("system")) {
            for (const QString &system : {"System Volume Information", "lost+found", ".Trash-1000", "$RECYCLE.BIN"})
                QVERIFY(QDir().mkpath(drive + u'/' + system));
        } else if (medium == QStringLiteral("file")) {
            QFile file(drive + QStringLiteral("/NOTES.TXT"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (medium == QStringLiteral("disk2")) {
            QFile record(drive + u'/' + DiskRecord::fileName());
            QVERIFY(record.open(QIODevice::WriteOnly));
            record.write(DiskRecord{2, false, {}, 0, 0, {}}.encode());
        }
        std::unique_ptr<DiskMsg> prompt;
        if (expected == 0)
            prompt = std::make_unique<DiskMsg>(folder.context(), QStringLiteral("request"), drive);
        else
            prompt = std::make_unique<DiskGetMsg>(folder.context(), QStringLiteral("request"), drive, expected);
        QCOMPARE(prompt->windowTitle(), QStringLiteral("دريافت ديسك"));
        QCOMPARE(child<QLabel>(*prompt, "Label1")->text(), QStringLiteral("request"));
        prompt->show();
        QVERIFY(click(prompt.get(), QStringLiteral("OkCmd")));
        QCOMPARE(prompt->result() == QDialog::Accepted, said.isEmpty());
        QCOMPARE(prompt->isVisible(), !said.isEmpty());
        QCOMPARE(folder.messages.last(), said);
        if (prompt->isVisible()) {
            QVERIFY(click(prompt.get(), QStringLiteral("ExitCmd")));
            QVERIFY(!prompt->isVisible());
            QCOMPARE(prompt->result(), int(QDialog::Rejected));
        }
    }

    void windowOpensOnTheBaseDataAndListsTheMonthsOfHistory()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addMonthList(folder.base(), folder.paths(), 1401, 11);
        addMonthList(folder.base(), folder.paths(), 1401, 12);
        addMonthList(folder.base(), folder.paths(), 1402, 1);
        Restore window(folder.context());
        QCOMPARE(window.objectName(), QStringLiteral("Restore"));
        QCOMPARE(window.windowTitle(), QStringLiteral("بازيابي اطلاعات"));
        QVERIFY(child<QRadioButton>(window, "Check1")->isChecked());
        QVERIFY(!child<QRadioButton>(window, "Check2")->isChecked());
        QVERIFY(child<QRadioButton>(window, "Option1")->isChecked());
        auto *years = child<QComboBox>(window, "YearCombo");
        auto *months = child<QComboBox>(window, "MonthCombo");
        QVERIFY(!years->isEnabled());
        QCOMPARE(years->count(), 2);
        QCOMPARE(years->currentData().toInt(), 1401);
        QCOMPARE(months->count(), 2);
        QCOMPARE(months->itemText(1), folder.state.MonthNames.at(11));
        years->setCurrentIndex(1);
        QCOMPARE(months->count(), 1);
        QCOMPARE(months->itemText(0), folder.state.MonthNames.at(0));
        child<QRadioButton>(window, "Check2")->click();
        QVERIFY(!child<QRadioButton>(window, "Check1")->isChecked());
        QVERIFY(years->isEnabled());
        QVERIFY(!child<QLabel>(window, "Label1")->isVisible());
        // a second click keeps the choice: one kind is always chosen
        child<QRadioButton>(window, "Check2")->click();
        QVERIFY(child<QRadioButton>(window, "Check2")->isChecked());
        child<QRadioButton>(window, "Check3")->click();
        QVERIFY(!child<QRadioButton>(window, "Check2")->isChecked());
        QVERIFY(!years->isEnabled());
        // the kind and the medium are two separate choices
        QVERIFY(child<QRadioButton>(window, "Option1")->isChecked());
        child<QRadioButton>(window, "Check1")->click();
        child<QRadioButton>(window, "Option2")->click();
        QVERIFY(child<QRadioButton>(window, "Check1")->isChecked());
        QVERIFY(!child<QRadioButton>(window, "Option1")->isChecked());
    }

    void okWithNothingChosenSaysSo_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QString>("said");
        QTest::newRow("backup") << true << QStringLiteral("هيچ كدام از بانكهاي اطلاعاتي جهت پشتيباني انتخاب نشده اند!!");
        QTest::newRow("restore") << false << QStringLiteral("هيچ كدام از بانكهاي اطلاعاتي جهت بازيابي انتخاب نشده اند!!");
    }

    void okWithNothingChosenSaysSo()
    {
        QFETCH(bool, backup);
        QFETCH(QString, said);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        // the window always has a kind chosen; the run refuses a request without one
        BackupRun run(folder.context(), backup ? BackupRun::Direction::Backup : BackupRun::Direction::Restore);
        QVERIFY(!run.run(std::nullopt, BackupRun::Medium::HardDisk, nullptr, QString()));
        QCOMPARE(folder.messages.last(), said);
        QVERIFY(!QFileInfo::exists(BackupItem::base().hardDiskCopy(folder.paths())));
    }

    void monthlyListBackedUpFromTheWindow()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addMonthList(folder.base(), folder.paths(), 1401, 11);
        addMonthList(folder.base(), folder.paths(), 1401, 12);
        BackupDbf window(folder.context());
        window.show();
        child<QRadioButton>(window, "Check2")->click();
        child<QComboBox>(window, "MonthCombo")->setCurrentIndex(1);
        QVERIFY(click(&window, QStringLiteral("OkCmd")));
        QCOMPARE(folder.messages.last(), QStringLiteral("پشتيباني اطلاعات در هارد ديسك با موفقيت انجام شد"));
        QCOMPARE(contentDigest(folder.paths().backupDir() + QStringLiteral("/1401_12.MDB")),
                 contentDigest(folder.paths().monthFile(1401, 12)));
        QVERIFY(!QFileInfo::exists(folder.paths().backupDir() + QStringLiteral("/1401_11.MDB")));
        QVERIFY(!child<QLabel>(window, "Label1")->isVisible());
    }

    void removableBackupAsksThroughThePrompt()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        QTemporaryDir drive;
        BackupDbf window(folder.context());
        window.show();
        child<QRadioButton>(window, "Option2")->click();
        child<QComboBox>(window, "DriveFolder")->setEditText(drive.path());
        ModalDriver::onNextModal([](QWidget *prompt) { click(prompt, QStringLiteral("OkCmd")); }, QStringLiteral("DiskMsg"));
        QVERIFY(click(&window, QStringLiteral("OkCmd")));
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(folder.messages.last(), QStringLiteral("پشتيباني اطلاعات در فلاپي ها با موفقيت انجام شد"));
        QVERIFY(QFileInfo(drive.path() + QStringLiteral("/BASE.BAK")).size() > 0);
        const auto record = DiskRecord::readFrom(drive.path());
        QVERIFY(record && record->number == 1 && record->last && record->identified());
    }
};

DOLVIRA_TEST_CLASS(BackupWindowTest)

#include "BackupWindowTest.moc"
