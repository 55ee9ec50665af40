// Backup to and restore from the hard-disk copy: consistent copies of the open database,
// checked before anything is replaced, and every refusal naming its cause.
#include "backup/BackupFileCheck.h"
#include "backup/BackupRun.h"
#include "backup/BackupTexts.h"
#include "backup/HardDiskCopy.h"
#include "backup/BackupFixture.h"
#include "storage/DataLink.h"
#include "support/TestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace BackupFixture;

namespace {

bool backUp(TestDataFolder &folder, const BackupItem &item)
{
    return BackupRun(folder.context(), BackupRun::Direction::Backup).run(item, BackupRun::Medium::HardDisk, nullptr, {});
}

bool restore(TestDataFolder &folder, const BackupItem &item)
{
    return BackupRun(folder.context(), BackupRun::Direction::Restore).run(item, BackupRun::Medium::HardDisk, nullptr, {});
}

// Overwrites everything after the first page, so the schema points at garbage.
void damage(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    file.seek(4096);
    file.write(QByteArray(size - 4096, '\x55'));
}

} // namespace

class HardDiskBackupTest : public QObject
{
    Q_OBJECT

private slots:
    void backupTakenWhileTheProgramWritesIsOneConsistentState()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addRows(folder.base(), 1, 4000); // several backup steps
        const QString target = BackupItem::base().hardDiskCopy(folder.paths());
        int steps = 0;
        HardDiskCopy::backup(folder.base(), target, BackupItem::Kind::Base, [&](qint64 done, qint64 total) {
            if (++steps == 1) {
                QVERIFY(done < total);
                addRows(folder.base(), 100000, 50, QStringLiteral("تازه"));
            }
        });
        QVERIFY(steps > 1);
        QCOMPARE(contentDigest(target), contentDigest(folder.base()));
        QVERIFY(BackupFileCheck::problemFor(target, BackupItem::Kind::Base).isEmpty());
    }

    void restoreReplacesTheLiveDatabaseAndReopensIt()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addRows(folder.base(), 1, 10);
        QVERIFY(backUp(folder, BackupItem::base()));
        QCOMPARE(folder.messages.last(), QStringLiteral("پشتيباني اطلاعات در هارد ديسك با موفقيت انجام شد"));
        const QByteArray backedUp = contentDigest(folder.base());
        addRows(folder.base(), 11, 5);

        QVERIFY(restore(folder, BackupItem::base()));
        QCOMPARE(folder.messages.last(), QStringLiteral("بازيابي اطلاعات از هارد ديسك با موفقيت انجام شد"));
        QVERIFY(folder.data().base().isOpen());
        QCOMPARE(rowCount(folder.data().base()), 10);
        QCOMPARE(contentDigest(folder.data().base()), backedUp);
        // the replaced live file stays beside it
        const QString kept = HardDiskCopy::keptBeforeRestore(folder.paths().baseDatabase());
        QCOMPARE(rowCount(*std::make_unique<Database>(kept, Database::Mode::ReadOnly)), 15);
    }

    void monthListRoundTrip()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addMonthList(folder.base(), folder.paths(), 1401, 2);
        const BackupItem item = BackupItem::monthList(1401, 2);
        QVERIFY(backUp(folder, item));
        QCOMPARE(QFileInfo(item.hardDiskCopy(folder.paths())).fileName(), QStringLiteral("1401_2.MDB"));
        QVERIFY(QFile::remove(item.livePath(folder.paths())));
        QVERIFY(restore(folder, item));
        Database list(item.livePath(folder.paths()), Database::Mode::ReadOnly);
        QCOMPARE(rowCount(list), 3);
    }

    void secondBackupOfASmallerFileIsExactlyAsLong()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addRows(folder.base(), 1, 3000);
        QVERIFY(backUp(folder, BackupItem::base()));
        const QString copy = BackupItem::base().hardDiskCopy(folder.paths());
        const qint64 first = QFileInfo(copy).size();
        folder.base().execute(QStringLiteral("DELETE FROM RefList; VACUUM"));
        QVERIFY(backUp(folder, BackupItem::base()));
        QVERIFY(QFileInfo(copy).size() < first);
        QCOMPARE(QFileInfo(copy).size(), QFileInfo(folder.paths().baseDatabase()).size());
    }

    void refusedBackupsLeaveLiveDataAndSayWhy_data()
    {
        QTest::addColumn<QString>("plant");   // what lies in DATA/BACK/BASE.MDB
        QTest::addColumn<QString>("cause");
        QTest::newRow("no backup") << "none" << BackupTexts::NoBackup;
        QTest::newRow("damaged") << "damaged" << BackupTexts::Damaged.section(u':', 0, 0);
        QTest::newRow("foreign text") << "text" << BackupTexts::NotDatabase.section(u':', 0, 0);
        QTest::newRow("foreign database") << "foreign" << BackupTexts::NotDatabase.section(u':', 0, 0);
        QTest::newRow("a month file") << "month" << BackupTexts::NotBase.section(u':', 0, 0);
    }

    void refusedBackupsLeaveLiveDataAndSayWhy()
    {
        QFETCH(QString, plant);
        QFETCH(QString, cause);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addRows(folder.base(), 1, 20);
        const QString copy = BackupItem::base().hardDiskCopy(folder.paths());
        if (plant == QStringLiteral("damaged")) {
            QVERIFY(backUp(folder, BackupItem::base()));
            damage(copy);
        } else if (plant == QStringLiteral("text")) {
            QFile file(copy);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("Name;Family\nAli;Ahmadi\n").repeated(500));
        } else if (plant == QStringLiteral("foreign")) {
            Database(copy, Database::Mode::Create).execute(QStringLiteral("CREATE TABLE Other(a)"));
        } else if (plant == QStringLiteral("month")) {
            QVERIFY(QFile::copy(folder.paths().monthTemplate(), copy));
        }
        const QByteArray live = fileDigest(folder.paths().baseDatabase());
        folder.messages.clear();

        QVERIFY(!restore(folder, BackupItem::base()));
        QVERIFY2(folder.messages.last().startsWith(cause), qPrintable(folder.messages.last()));
        if (plant != QStringLiteral("none"))
            QVERIFY(folder.messages.last().contains(BackupTexts::LiveUntouched.trimmed()));
        QCOMPARE(fileDigest(folder.paths().baseDatabase()), live);
        QCOMPARE(rowCount(folder.data().base()), 20);
    }

    void backupThatCannotBeWrittenSaysWhy()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addMonthList(folder.base(), folder.paths(), 1401, 3);
        const BackupItem item = BackupItem::monthList(1401, 3);
        // the folder for backups is a file: nothing can be written into it
        QVERIFY(QDir(folder.paths().backupDir()).removeRecursively());
        QFile blocker(folder.paths().backupDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!backUp(folder, item));
        QVERIFY2(folder.messages.last().startsWith(BackupTexts::BackupFailed.section(u':', 0, 0)), qPrintable(folder.messages.last()));
        QVERIFY(folder.messages.last().contains(folder.paths().backupDir()));
        // and the program goes on
        addRows(folder.base(), 1, 1);
        QCOMPARE(rowCount(folder.base()), 1);
    }

    void failedSwapLeavesTheLiveFileAndTheConnection()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        QVERIFY(backUp(folder, BackupItem::base()));
        addRows(folder.base(), 1, 7);
        const QByteArray live = fileDigest(folder.paths().baseDatabase());
        // where the replaced file would be kept stands a folder with something in it
        const QString kept = HardDiskCopy::keptBeforeRestore(folder.paths().baseDatabase());
        QVERIFY(QDir().mkpath(kept + QStringLiteral("/inside")));
        QVERIFY(!restore(folder, BackupItem::base()));
        QVERIFY2(folder.messages.last().startsWith(BackupTexts::RestoreFailed.section(u':', 0, 0)), qPrintable(folder.messages.last()));
        QCOMPARE(fileDigest(folder.paths().baseDatabase()), live);
        QCOMPARE(rowCount(folder.data().base()), 7);
        const QStringList left = QDir(folder.paths().dataDir()).entryList({QStringLiteral(".BASE.MDB*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
    }

    void monthBackupOfAMissingFileNamesIt()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        QVERIFY(!backUp(folder, BackupItem::monthList(1399, 7)));
        QCOMPARE(folder.messages.last(), BackupTexts::LiveMissing.arg(folder.paths().monthFile(1399, 7)));
    }
};

int runHardDiskBackupTest(int argc, char **argv)
{
    HardDiskBackupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HardDiskBackupTest.moc"
