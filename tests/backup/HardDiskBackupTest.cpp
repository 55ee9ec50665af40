// Backup to and restore from the hard-disk copy: consistent copies of the open database,
// checked before anything is replaced, and every refusal naming its cause.
#include "backup/BackupAbout.h"
#include "backup/BackupFailure.h"
#include "backup/BackupFileCheck.h"
#include "backup/BackupFixture.h"
#include "backup/BackupRun.h"
#include "backup/BackupTexts.h"
#include "backup/HardDiskCopy.h"
#include "storage/BaseSchema.h"
#include "storage/DataLink.h"
#include "storage/FailureCause.h"
#include "storage/SchemaVersion.h"
#include "storage/TableSchema.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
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

// A crashed writer's state of a database file: its pages partly overwritten and the hot
// journal that holds the originals. True when the transaction did reach the file.
bool leaveHotJournal(const QString &path)
{
    const QByteArray before = readBytes(path);
    QByteArray file;
    QByteArray journal;
    {
        Database db(path);
        db.execute(QStringLiteral("PRAGMA cache_size = 5")); // spills pages to the file before commit
        db.execute(QStringLiteral("BEGIN"));
        db.execute(QStringLiteral("UPDATE RefList SET Name = Name || 'x', Family_Name = 'ج' || Family_Name"));
        file = readBytes(path);
        journal = readBytes(path + QStringLiteral("-journal"));
        db.execute(QStringLiteral("ROLLBACK"));
    }
    writeBytes(path, file);
    writeBytes(path + QStringLiteral("-journal"), journal);
    return file != before && !journal.isEmpty();
}

QStringList leftBeside(const QString &live)
{
    const QFileInfo info(live);
    return QDir(info.absolutePath()).entryList({u'.' + info.fileName() + u'*', info.fileName() + QStringLiteral(".before-restore*"),
                                                info.fileName() + QStringLiteral("-*")},
                                               QDir::Files | QDir::Hidden);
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
        HardDiskCopy::backup(folder.base(), target, BackupItem::Kind::Base, [&](int64_t done, int64_t total) {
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

    // Each row a hidden file in the destination: what a killed backup or media restore left
    // goes on the next backup; what only looks like it stays.
    void nextBackupClearsWhatAKilledOneLeft_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("cleared");
        const QByteArray database = QByteArrayLiteral("SQLite format 3\0") + QByteArray(200, '\0');
        const QByteArray digest = QByteArray(64, 'a') + "  BASE.MDB\n# kind: base\n";
        QTest::newRow("copy killed midway") << ".BASE.MDB.aB3xYz" << database << true;
        QTest::newRow("its journal") << ".BASE.MDB.aB3xYz-journal" << QByteArray("journal") << true;
        QTest::newRow("copy killed before a byte") << ".BASE.MDB.Qw12Er" << QByteArray() << true;
        QTest::newRow("journal of a copy already gone") << ".BASE.MDB.Kk11Ll-journal" << QByteArray("journal") << true;
        QTest::newRow("digest killed midway") << ".BASE.MDB.sha256.Zx98Cv" << digest << true;
        QTest::newRow("media set half assembled") << ".BASE.MDB.disks-Ab12Cd" << QByteArray(5000, 'x') << true;
        QTest::newRow("clerk's file of six letters") << ".BASE.MDB.backup" << QByteArray("my notes") << false;
        QTest::newRow("another file's copy") << ".1403_1.MDB.aB3xYz" << database << false;
        QTest::newRow("not hidden") << "BASE.MDB.aB3xYz" << database << false;
        QTest::newRow("longer random part") << ".BASE.MDB.aB3xYz9" << database << false;
    }

    void nextBackupClearsWhatAKilledOneLeft()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, cleared);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        const QString copy = BackupItem::base().hardDiskCopy(folder.paths());
        const QString left = QFileInfo(copy).absolutePath() + u'/' + name;
        QDir().mkpath(QFileInfo(copy).absolutePath());
        writeBytes(left, content);
        QVERIFY(backUp(folder, BackupItem::base()));
        QCOMPARE(QFileInfo::exists(left), !cleared);
        if (!cleared)
            QCOMPARE(readBytes(left), content);
        QVERIFY(BackupFileCheck::problemFor(copy, BackupItem::Kind::Base).isEmpty());
    }

    void refusedBackupsLeaveLiveDataAndSayWhy_data()
    {
        QTest::addColumn<QString>("plant");   // what lies in DATA/BACK/BASE.MDB
        QTest::addColumn<QString>("cause");
        QTest::newRow("no backup") << "none" << BackupTexts::NoBackup;
        QTest::newRow("damaged after the backup") << "damaged" << head(BackupTexts::DigestDiffers);
        QTest::newRow("damaged, no digest beside it") << "damaged, no digest" << BackupTexts::Damaged.section(u':', 0, 0);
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
        if (plant.startsWith(QStringLiteral("damaged"))) {
            QVERIFY(backUp(folder, BackupItem::base()));
            damage(copy);
            if (plant.endsWith(QStringLiteral("no digest")))
                QVERIFY(QFile::remove(BackupAbout::pathFor(copy)));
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

    // Each row a restore that would hurt: refused outright, or asked about with both sides
    // named and refused when the clerk says no. The folder stays as it was.
    void harmfulRestoresAreRefusedAndLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("harm");
        QTest::addColumn<QString>("cause");     // the fixed part of the clerk's text
        QTest::addColumn<QString>("named");     // and what it must name
        QTest::addColumn<bool>("asked");        // a question the clerk answers no, or a plain refusal
        QTest::newRow("base of a newer program") << "newer" << head(BackupTexts::Newer) << "BASE.MDB" << false;
        QTest::newRow("one byte changed since the backup") << "flipped" << head(BackupTexts::DigestDiffers) << "BASE.MDB" << false;
        QTest::newRow("digest file without a digest") << "bad digest file" << head(BackupTexts::DigestUnreadable) << ".sha256" << false;
        QTest::newRow("another organisation's base") << "organisation" << head(BackupTexts::OtherOrganisation) << "مؤسسه ديگر" << true;
        QTest::newRow("another organisation's list") << "organisation, list" << head(BackupTexts::OtherOrganisation) << "مؤسسه ديگر" << true;
        QTest::newRow("list of 1403/2 as 1403/1") << "month" << head(BackupTexts::OtherList) << "1403/2" << true;
        QTest::newRow("base older than the lists present") << "older base" << head(BackupTexts::ListsNotInBackup) << "1403/3" << true;
        QTest::newRow("backup with no digest") << "no digest" << head(BackupTexts::NoDigest) << "" << true;
    }

    void harmfulRestoresAreRefusedAndLeaveTheFolder()
    {
        QFETCH(QString, harm);
        QFETCH(QString, cause);
        QFETCH(QString, named);
        QFETCH(bool, asked);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        const DataPaths paths = folder.paths();
        const BackupItem item = plantHarm(harm, folder.base(), paths);
        const QString live = item.livePath(paths);
        const QByteArray liveBytes = readBytes(live);
        const QByteArray lists = fileDigest(paths.monthFile(1403, 1)) + fileDigest(paths.monthFile(1403, 2));
        const QStringList besideBefore = leftBeside(live);
        folder.messages.clear();
        folder.messages.answers = {true, false};   // yes to restoring at all, no to the doubt

        QVERIFY(!restore(folder, item));
        QVERIFY2(folder.messages.last().contains(cause), qPrintable(folder.messages.last()));
        QVERIFY2(folder.messages.last().contains(named), qPrintable(folder.messages.last()));
        QVERIFY(folder.messages.last().contains(BackupTexts::LiveUntouched.trimmed()));
        const int questions = int(std::count_if(folder.messages.entries.begin(), folder.messages.entries.end(), [](const auto &entry) {
            return entry.kind == RecordingMessages::Kind::DestructiveQuestion;
        }));
        QCOMPARE(questions, asked ? 2 : 1);
        if (asked)
            QVERIFY(folder.messages.entries[1].text.contains(cause) && folder.messages.entries[1].text.contains(named));
        QCOMPARE(readBytes(live), liveBytes);
        QCOMPARE(fileDigest(paths.monthFile(1403, 1)) + fileDigest(paths.monthFile(1403, 2)), lists);
        QCOMPARE(leftBeside(live), besideBefore);
        QCOMPARE(rowCount(folder.data().base()), 20);
    }

    // Old backups stay usable: a yes goes ahead, and a base older than the lists present
    // leaves their files where they are.
    void doubtfulRestoreGoesAheadWhenTheClerkSaysYes()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        const DataPaths paths = folder.paths();
        addRows(folder.base(), 1, 10);
        QVERIFY(backUp(folder, BackupItem::base()));
        QVERIFY(QFile::remove(BackupAbout::pathFor(BackupItem::base().hardDiskCopy(paths))));
        addMonthList(folder.base(), paths, 1403, 4);
        folder.messages.clear();
        QVERIFY(restore(folder, BackupItem::base()));
        QCOMPARE(folder.messages.entries.size(), 3);
        QVERIFY(folder.messages.entries[1].text.contains(BackupTexts::NoDigest));
        QVERIFY(folder.messages.entries[1].text.contains(QStringLiteral("1403/4")));
        QVERIFY(QFileInfo::exists(paths.monthFile(1403, 4)));
        QCOMPARE(rowCount(folder.data().base()), 10);
        QVERIFY(!HistoryStore::last(folder.data().base()));
    }

    // An interrupted write leaves a journal beside the live file; the restored file must
    // never meet it, and the kept file is the live one with its transaction rolled back.
    void staleJournalIsSettledBeforeTheSwap_data()
    {
        QTest::addColumn<bool>("list");
        QTest::newRow("base") << false;
        QTest::newRow("monthly list") << true;
    }

    void staleJournalIsSettledBeforeTheSwap()
    {
        QFETCH(bool, list);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        const DataPaths paths = folder.paths();
        addMonthList(folder.base(), paths, 1403, 1, 1500);
        addRows(folder.base(), 1, 1500);
        const BackupItem item = list ? BackupItem::monthList(1403, 1) : BackupItem::base();
        const QString live = item.livePath(paths);
        QVERIFY(backUp(folder, item));
        const QByteArray backedUp = contentDigest(item.hardDiskCopy(paths));
        {
            Database changed(live);
            changed.execute(QStringLiteral("DELETE FROM RefList WHERE AutoCode % 3 = 0"));
        }
        const QByteArray liveBefore = contentDigest(live);
        // as after a killed program, before anything opened the folder again
        folder.data().close();
        QVERIFY(leaveHotJournal(live));
        HardDiskCopy::restore(item.hardDiskCopy(paths), item, paths, nullptr);
        folder.data().open();
        QVERIFY(!QFileInfo::exists(live + QStringLiteral("-journal")));
        QVERIFY(BackupFileCheck::problemFor(live, item.kind).isEmpty());
        QCOMPARE(contentDigest(live), backedUp);
        const QString kept = HardDiskCopy::keptBeforeRestore(live);
        QVERIFY(BackupFileCheck::problemFor(kept, item.kind).isEmpty());
        QCOMPARE(contentDigest(kept), liveBefore);
    }

    // Older backups are brought up to date on the checked copy, as an older folder is when
    // opened; the clerk's backup and the live folder hold no leftover of the upgrade.
    void olderBackupIsBroughtUpToDateOnTheCopy()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        const DataPaths paths = folder.paths();
        addRows(folder.base(), 1, 12);
        QVERIFY(backUp(folder, BackupItem::base()));
        const QString copy = BackupItem::base().hardDiskCopy(paths);
        // from before versions were recorded
        Database(copy).execute(QStringLiteral("PRAGMA user_version = 0"));
        reseal(copy);
        const QByteArray backupBytes = readBytes(copy);
        QVERIFY(restore(folder, BackupItem::base()));
        QCOMPARE(SchemaVersion::recorded(folder.data().base()), SchemaVersion::base().current());
        QCOMPARE(rowCount(folder.data().base()), 12);
        QCOMPARE(readBytes(copy), backupBytes);

        // a step that adds a table the older file lacks
        const QString older = folder.root() + QStringLiteral("/older.MDB");
        QVERIFY(QFile::copy(copy, older));
        Database(older).execute(QStringLiteral("DROP TABLE History; PRAGMA user_version = 1"));
        const SchemaVersion twoVersions(QStringLiteral("آزمايشي"), {{2, [](Database &db) {
            TableSchema::create(db, {BaseSchema::table(QStringLiteral("History"))});
        }}});
        QCOMPARE(BackupFileCheck::bringUpToDate(older, BackupItem::Kind::Base, twoVersions, QStringLiteral("older")), QString());
        {
            Database upgraded(older, Database::Mode::ReadOnly);
            QCOMPARE(SchemaVersion::recorded(upgraded), 2);
            QVERIFY(TableSchema::difference(upgraded, BaseSchema::tables()).isEmpty());
        }
        QVERIFY(!QFileInfo::exists(SchemaVersion::backupPath(older, 1)));
        Database(older).execute(QStringLiteral("PRAGMA user_version = 3"));
        QVERIFY(BackupFileCheck::bringUpToDate(older, BackupItem::Kind::Base, twoVersions, QStringLiteral("older")).startsWith(head(BackupTexts::Newer)));
    }

    // Random single-byte changes of a backup: every one that changes the file is refused by
    // the check and by the restore, also those SQLite's integrity check lets through.
    void everyChangedByteIsRefused()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        const DataPaths paths = folder.paths();
        addRows(folder.base(), 1, 300);
        QVERIFY(backUp(folder, BackupItem::base()));
        const QString copy = BackupItem::base().hardDiskCopy(paths);
        const QByteArray pristine = readBytes(copy);
        const QByteArray live = readBytes(paths.baseDatabase());
        QRandomGenerator random(28031403);
        const int flips = 200;
        int refusedByCheck = 0;
        int refusedByRestore = 0;
        int soundToIntegrityCheck = 0;
        int asked = 0;
        HardDiskCopy::RestoreOptions options;
        options.confirm = [&asked](const QString &) { ++asked; return true; };
        for (int flip = 0; flip < flips; ++flip) {
            QByteArray bytes = pristine;
            const int at = int(random.bounded(bytes.size()));
            bytes[at] = char(bytes[at] ^ char(random.bounded(1, 256)));
            writeBytes(copy, bytes);
            if (!BackupFileCheck::digestProblem(copy).isEmpty())
                ++refusedByCheck;
            if (BackupFileCheck::examine(copy).kind)
                ++soundToIntegrityCheck;
            try {
                HardDiskCopy::restore(copy, BackupItem::base(), paths, &folder.data(), options);
            } catch (const BackupFailure &) {
                ++refusedByRestore;
            }
        }
        qInfo("%d single-byte changes of a %lld-byte backup: %d refused by verify, %d by restore; %d of them pass SQLite's integrity check",
              flips, qlonglong(pristine.size()), refusedByCheck, refusedByRestore, soundToIntegrityCheck);
        QCOMPARE(refusedByCheck, flips);
        QCOMPARE(refusedByRestore, flips);
        QCOMPARE(asked, 0);
        QVERIFY(soundToIntegrityCheck > 0); // the digest catches what the structure check cannot
        QCOMPARE(readBytes(paths.baseDatabase()), live);
    }

    // Each restore keeps the file it replaces; the earlier ones keep the date of their content.
    void replacedFilesAreKeptDated()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        QVERIFY(backUp(folder, BackupItem::base()));
        const QString live = folder.paths().baseDatabase();
        const auto sharedWithGroup = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
        for (int round = 1; round <= HardDiskCopy::KeptRestores + 2; ++round) {
            addRows(folder.base(), round * 100, round);
            // distinct dates of content, as restores on different days have
            QFile file(live);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(round - 20), QFileDevice::FileModificationTime));
            file.close();
            QVERIFY(QFile::setPermissions(live, sharedWithGroup));
            QVERIFY(restore(folder, BackupItem::base()));
        }
        const QString name = QFileInfo(live).fileName();
        const QStringList dated = QDir(folder.paths().dataDir()).entryList({name + QStringLiteral(".before-restore-*")}, QDir::Files);
        QCOMPARE(dated.size(), HardDiskCopy::KeptRestores - 1);
        QVERIFY(QFileInfo(HardDiskCopy::keptBeforeRestore(live)).isFile());
        // newest first: the last kept one holds the rows of the last round, the dated ones those before
        Database last(HardDiskCopy::keptBeforeRestore(live), Database::Mode::ReadOnly);
        QCOMPARE(rowCount(last), HardDiskCopy::KeptRestores + 2);
        for (int i = 0; i < dated.size(); ++i) {
            Database kept(QDir(folder.paths().dataDir()).filePath(dated[dated.size() - 1 - i]), Database::Mode::ReadOnly);
            QCOMPARE(rowCount(kept), HardDiskCopy::KeptRestores + 1 - i);
        }
        // the restored file keeps the mode of the one it replaced
        const auto ownerGroupOther = QFileInfo(live).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QCOMPARE(ownerGroupOther, sharedWithGroup);
    }

    // A full or read-only disk and a missing folder are told in Persian, the system's words after.
    void failuresSayWhatHappenedInPersian_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("said");
        QTest::newRow("disk full") << "size=96k" << FailureCause::DiskFull;
        QTest::newRow("read-only disk") << "ro" << FailureCause::ReadOnly;
        QTest::newRow("lists folder missing") << "no lists folder" << FailureCause::NoSuchPlace;
    }

    void failuresSayWhatHappenedInPersian()
    {
        QFETCH(QString, place);
        QFETCH(QString, said);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addRows(folder.base(), 1, 400);
        QString text;
        if (place == QStringLiteral("no lists folder")) {
            addMonthList(folder.base(), folder.paths(), 1403, 1);
            QVERIFY(backUp(folder, BackupItem::monthList(1403, 1)));
            QVERIFY(QDir(folder.paths().listsDir()).removeRecursively());
            QVERIFY(!restore(folder, BackupItem::monthList(1403, 1)));
            text = folder.messages.last();
        } else {
            // a small disk of its own; where mounting is not allowed there is nothing to show
            QTemporaryDir disk;
            if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), place,
                                                           QStringLiteral("tmpfs"), disk.path()}) != 0)
                QSKIP("no tmpfs can be mounted here");
            const QString target = disk.path() + QStringLiteral("/BASE.MDB");
            try {
                HardDiskCopy::backupFile(folder.paths().baseDatabase(), target, BackupAbout::describing(BackupItem::base(), folder.paths()));
            } catch (const BackupFailure &failure) {
                text = failure.text();
            }
            const QStringList left = QDir(disk.path()).entryList(QDir::Files | QDir::Hidden);
            QProcess::execute(QStringLiteral("umount"), {disk.path()});
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
        }
        QVERIFY2(text.contains(said), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Unknown error")), qPrintable(text));
    }

    void monthBackupOfAMissingFileNamesIt()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        QVERIFY(!backUp(folder, BackupItem::monthList(1399, 7)));
        QCOMPARE(folder.messages.last(), BackupTexts::LiveMissing.arg(folder.paths().monthFile(1399, 7)));
    }
};

DOLVIRA_TEST_CLASS(HardDiskBackupTest)

#include "HardDiskBackupTest.moc"
