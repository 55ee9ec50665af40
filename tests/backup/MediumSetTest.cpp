// Backup sets on removable media: the slice arithmetic, the DISK.BAK layout, and restores
// that take only a whole set of one backup, never touching live data or the hard-disk copy
// before the set is complete.
#include "backup/BackupFileCheck.h"
#include "backup/BackupRun.h"
#include "backup/BackupTexts.h"
#include "backup/MediumSlices.h"
#include "backup/BackupFixture.h"
#include "media/DiskCheck.h"
#include "media/DiskRecord.h"
#include "media/DiskRequests.h"
#include "storage/DataLink.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace BackupFixture;

namespace {

// Copies only the plain files at the top of from, not subfolders, and creates to first.
// QFile::copy will not overwrite a file already at the target, so copying onto a folder that holds
// the same names leaves the old files there.
void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files))
        QFile::copy(from + u'/' + name, to + u'/' + name);
}

// The drive folder, with media kept elsewhere: a written medium is taken out when the next
// one is asked for; a medium to read is put in from a list, and the list's end cancels.
class FakeDrive : public DiskRequests
{
public:
    // The drive and the shelf both sit under root. Only the drive is created here; each numbered
    // shelf folder is made when copyFolder first writes to it.
    explicit FakeDrive(const QString &root) : drive(root + QStringLiteral("/drive")), shelf(root + QStringLiteral("/shelf"))
    {
        QDir().mkpath(drive);
    }

    // Called when the backup wants a fresh medium. By default whatever files the drive holds go
    // onto the shelf, and the drive is accepted as empty. With oneStick the files stay on the
    // drive, and a copy of them is shelved only if the drive holds files rather than just folders.
    // The prompt's own check then decides, through messages, whether they may be overwritten.
    bool emptyDisk(const QString &, const OwnSlice &own) override
    {
        if (!oneStick) {
            takeOut();
            return true;
        }
        // the clerk copies what the stick holds off, and puts the same stick back
        if (!QDir(drive).entryList(QDir::Files).isEmpty())
            copyFolder(drive, disk(++written));
        // messages must be set before oneStick is used, because it is dereferenced here.
        return DiskCheck(*messages, drive).acceptEmpty(own);
    }
    // Called when a restore wants a given disk number. It logs the request text and the number,
    // empties the drive (subfolders included) and copies in the next listed folder. An empty list
    // answers false, which ends the restore as a cancel.
    bool numberedDisk(const QString &request, int number) override
    {
        requests << request;
        asked << number;
        QDir(drive).removeRecursively();
        if (toInsert.isEmpty())
            return false;
        copyFolder(toInsert.takeFirst(), drive);
        return true;
    }
    // Moves what the drive holds onto the shelf as the next written medium.
    void takeOut()
    {
        const QStringList files = QDir(drive).entryList(QDir::Files);
        if (files.isEmpty())
            return;
        const QString medium = disk(++written);
        copyFolder(drive, medium);
        for (const QString &name : files)
            QFile::remove(drive + u'/' + name);
    }
    // Shelf media are numbered from 1 in the order they were taken out; for example, the third
    // medium written is shelf/3.
    QString disk(int number) const { return shelf + QStringLiteral("/%1").arg(number); }

    QString drive;
    QString shelf;
    // One medium for every disk, checked by the prompt's own check (a refusal cancels).
    bool oneStick = false;
    Messages *messages = nullptr;
    // Count of media moved to the shelf so far. After a backup and a final takeOut it equals the
    // number of disks the set used.
    int written = 0;
    // Folders to put in for a restore, consumed front first by numberedDisk.
    QStringList toInsert;
    // Every request text and disk number asked for, in order, across all numberedDisk calls.
    QStringList requests;
    QList<int> asked;
};

} // namespace

class MediumSetTest : public QObject
{
    Q_OBJECT

private slots:
    // The rows imply a slice of 1,300,000 bytes. A length that is an exact multiple still gets one
    // more disk holding an empty last slice: 1,300,000 bytes fill disk 1 and leave disk 2 empty.
    // 2,600,001 bytes take two full slices and a third slice of 1 byte. An empty file still takes
    // one disk.
    void slicesOfAFile_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("disks");
        QTest::addColumn<qint64>("lastSlice");
        QTest::newRow("one byte over two slices") << qint64(2'600'001) << 3 << qint64(1);
        QTest::newRow("exactly one slice") << qint64(1'300'000) << 2 << qint64(0);
        QTest::newRow("one byte short of a slice") << qint64(1'299'999) << 1 << qint64(1'299'999);
        QTest::newRow("exactly two slices") << qint64(2'600'000) << 3 << qint64(0);
        QTest::newRow("empty") << qint64(0) << 1 << qint64(0);
    }

    // Walks every disk and checks that the slices lie end to end. Each offset equals the bytes
    // before it, only the final disk reports last, every other slice is full, and the lengths add
    // up to the whole file.
    void slicesOfAFile()
    {
        QFETCH(qint64, length);
        QFETCH(int, disks);
        QFETCH(qint64, lastSlice);
        QCOMPARE(MediumSlices::count(length), disks);
        qint64 covered = 0;
        for (int disk = 1; disk <= disks; ++disk) {
            QCOMPARE(MediumSlices::offset(disk), covered);
            QCOMPARE(MediumSlices::isLast(disk, length), disk == disks);
            const qint64 slice = MediumSlices::length(disk, length);
            QCOMPARE(slice, disk == disks ? lastSlice : MediumSlices::SliceSize);
            covered += slice;
        }
        QCOMPARE(covered, length);
    }

    // With no set id the record encodes to exactly the six-byte old layout: the disk number as
    // four little-endian bytes, then the last flag, then a byte that is zero in both encodings
    // here.
    void diskRecordKeepsTheOldLayoutAndAddsTheSet()
    {
        DiskRecord record;
        record.number = 3;
        record.last = true;
        QCOMPARE(record.encode(), QByteArray("\x03\x00\x00\x00\x01\x00", 6));
        QVERIFY(DiskRecord::decode(record.encode())->last);

        // 258 is 0x0102, so the first four bytes read 02 01 00 00. The set fields follow the same
        // six-byte head, and the decoded copy must match the original on everything sameSet
        // compares.
        record.number = 258;
        record.last = false;
        record.setId = QByteArray(16, 'i');
        record.totalLength = 2'600'001;
        record.diskCount = 3;
        record.digest = QByteArray(32, 'd');
        const QByteArray bytes = record.encode();
        QCOMPARE(bytes.left(6), QByteArray("\x02\x01\x00\x00\x00\x00", 6));
        const auto back = DiskRecord::decode(bytes);
        QVERIFY(back && back->sameSet(record));
        QCOMPARE(back->number, 258);
        // Bytes too short for even the old head, or cut off inside the set fields, decode to
        // nothing rather than to a partial record.
        QVERIFY(!DiskRecord::decode(QByteArray("\x01\x00\x00", 3)));
        QVERIFY(!DiskRecord::decode(bytes.left(20)));
    }

    // 2500 rows make the database large enough for at least three slices, so the set has a first,
    // a middle and a last disk.
    void backupWritesEveryMediumAndRestoreReadsThemBack()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addRows(folder.base(), 1, 2500);
        QTemporaryDir media;
        FakeDrive drive(media.path());
        BackupRun backup(folder.context(), BackupRun::Direction::Backup);
        QVERIFY(backup.run(BackupItem::base(), BackupRun::Medium::Removable, &drive, drive.drive));
        // The last medium is still in the drive, because media are moved to the shelf only when
        // the next one is asked for.
        drive.takeOut();
        const qint64 length = QFileInfo(folder.paths().baseDatabase()).size();
        const int disks = MediumSlices::count(length);
        QVERIFY(disks >= 3);
        QCOMPARE(drive.written, disks);
        QVERIFY(folder.messages.texts().contains(QStringLiteral(" تعداد  %1 فلاپي ديسك جهت پشتيباني مورد نياز است ").arg(disks)));
        QCOMPARE(folder.messages.last(), QStringLiteral("پشتيباني اطلاعات در فلاپي ها با موفقيت انجام شد"));
        for (int disk = 1; disk <= disks; ++disk) {
            QFile record(drive.disk(disk) + QStringLiteral("/DISK.BAK"));
            QVERIFY(record.open(QIODevice::ReadOnly));
            // Byte 0 of each DISK.BAK is the disk number, and byte 4 is 1 only on the final disk.
            // For example, with three disks the third record begins 03 00 00 00 01 00.
            QCOMPARE(record.read(6), QByteArray("\0\0\0\0\0\0", 6).replace(0, 1, QByteArray(1, char(disk))).replace(4, 1, QByteArray(1, char(disk == disks))));
            // Each BASE.BAK holds exactly that disk's slice of the database file.
            QCOMPARE(QFileInfo(drive.disk(disk) + QStringLiteral("/BASE.BAK")).size(), MediumSlices::length(disk, length));
        }

        const QByteArray backedUp = contentDigest(folder.base());
        // Rows added after the backup make the live data differ, so matching digests afterwards
        // show that the restore really replaced it.
        addRows(folder.base(), 9000, 3);
        for (int disk = 1; disk <= disks; ++disk)
            drive.toInsert << drive.disk(disk);
        BackupRun restore(folder.context(), BackupRun::Direction::Restore);
        QVERIFY(restore.run(BackupItem::base(), BackupRun::Medium::Removable, &drive, drive.drive));
        // The first disk the restore asks for is disk 1.
        QCOMPARE(drive.requests.first(), DiskCheck::requestText(1));
        QCOMPARE(folder.messages.last(), QStringLiteral("بازيابي اطلاعات از فلاپي ها با موفقيت انجام شد"));
        // the restore names the folder it read, not the hard disk it did not come from
        const QStringList said = folder.messages.texts();
        QVERIFY(!said.contains(QStringLiteral("بازيابي اطلاعات از هارد ديسك با موفقيت انجام شد")));
        QVERIFY2(said.contains(BackupTexts::RestoredFromFolder.arg(QDir::toNativeSeparators(drive.drive))), qPrintable(said.join(u'\n')));
        QCOMPARE(contentDigest(folder.data().base()), backedUp);
        // the hard-disk copy is the restored file, as long as the slices together
        QCOMPARE(QFileInfo(BackupItem::base().hardDiskCopy(folder.paths())).size(), length);
    }

    // One stick for every slice: the same set's earlier slice, copied off, is overwritten once
    // the clerk says so; anything else on it is refused and stays as it was.
    void oneStickTakesEverySliceInTurn_data()
    {
        QTest::addColumn<QString>("onStick");       // what the stick holds before the backup
        QTest::addColumn<QList<bool>>("answers");   // the clerk's answers to "copied off?"
        QTest::addColumn<bool>("complete");
        QTest::newRow("empty but for system folders, each slice copied off")
            << "system" << QList<bool>{true, true, true, true, true, true} << true;
        // A single no, to the first question, leaves the backup unfinished. The other-backup row
        // supplies no answers at all.
        QTest::newRow("clerk has not copied the first slice off") << "system" << QList<bool>{false} << false;
        QTest::newRow("a slice of another backup") << "other" << QList<bool>{} << false;
    }

    void oneStickTakesEverySliceInTurn()
    {
        QFETCH(QString, onStick);
        QFETCH(QList<bool>, answers);
        QFETCH(bool, complete);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addRows(folder.base(), 1, 2500);
        const qint64 length = QFileInfo(folder.paths().baseDatabase()).size();
        const int disks = MediumSlices::count(length);
        QVERIFY(disks >= 3);
        QTemporaryDir media;
        FakeDrive drive(media.path());
        drive.oneStick = true;
        drive.messages = &folder.messages;
        // Each system folder gets a subfolder inside. Afterwards the first one must still be
        // there, whatever the outcome.
        for (const QString &system : {"System Volume Information", "lost+found", ".Trash-1000", "$RECYCLE.BIN"})
            QVERIFY(QDir().mkpath(drive.drive + u'/' + system + QStringLiteral("/inside")));
        QByteArray otherRecord;
        // Puts a DISK.BAK of a different set on the stick, with a slice beside it.
        if (onStick == QStringLiteral("other")) {
            DiskRecord other{1, false, QByteArray(16, 'o'), 5, 2, QByteArray(32, 'd')};
            otherRecord = other.encode();
            writeBytes(drive.drive + QStringLiteral("/DISK.BAK"), otherRecord);
            writeBytes(drive.drive + QStringLiteral("/BASE.BAK"), "other");
        }
        folder.messages.answers = answers;
        BackupRun backup(folder.context(), BackupRun::Direction::Backup);
        QCOMPARE(backup.run(BackupItem::base(), BackupRun::Medium::Removable, &drive, drive.drive), complete);
        QVERIFY(QFileInfo(drive.drive + QStringLiteral("/System Volume Information/inside")).isDir());
        // That stick is refused: the backup ends incomplete, the refusal message is shown, and
        // both files stay byte for byte as they were.
        if (onStick == QStringLiteral("other")) {
            QCOMPARE(folder.messages.last(), QStringLiteral("پشتيباني اطلاعات در فلاپي ها ناقص مي باشد  !!"));
            QVERIFY(folder.messages.texts().contains(QStringLiteral("فلاپي ديسك موجود فرمت نشده است ؛ از فلاپي فرمت شده استفاده كنيد!!")));
            QCOMPARE(readBytes(drive.drive + QStringLiteral("/DISK.BAK")), otherRecord);
            QCOMPARE(readBytes(drive.drive + QStringLiteral("/BASE.BAK")), QByteArray("other"));
            return;
        }
        if (!complete) {
            // the first slice, not copied off, is still whole on the stick
            const auto record = DiskRecord::readFrom(drive.drive);
            QVERIFY(record && record->number == 1);
            QCOMPARE(QFileInfo(drive.drive + QStringLiteral("/BASE.BAK")).size(), MediumSlices::SliceSize);
            return;
        }
        // emptyDisk never copies the final slice off, since no medium is asked for after it, so
        // the test shelves it itself.
        copyFolder(drive.drive, drive.disk(++drive.written));
        QCOMPARE(drive.written, disks);
        // asked once for every medium after the first, naming the disk it holds
        QStringList asked;
        for (const auto &entry : folder.messages.entries)
            if (entry.kind == RecordingMessages::Kind::DestructiveQuestion)
                asked << entry.text;
        // The first medium held only folders, so no question was asked for it. Each later medium
        // asks once, and the last question names disk disks − 1, the slice about to be
        // overwritten. With 3 disks that is 2 questions, the last naming disk 2.
        QCOMPARE(asked.size(), disks - 1);
        QVERIFY2(asked.last().contains(QStringLiteral("ديسك شماره %1 ").arg(disks - 1)), qPrintable(asked.last()));
        const QByteArray backedUp = contentDigest(folder.base());
        addRows(folder.base(), 9000, 3);
        drive.oneStick = false;
        for (int disk = 1; disk <= disks; ++disk)
            drive.toInsert << drive.disk(disk);
        BackupRun restore(folder.context(), BackupRun::Direction::Restore);
        QVERIFY(restore.run(BackupItem::base(), BackupRun::Medium::Removable, &drive, drive.drive));
        QCOMPARE(contentDigest(folder.data().base()), backedUp);
    }

    // Each name is a backup letter, a disk number and an optional suffix naming an altered copy of
    // that disk. The said text must appear in some message even when the restore goes on to
    // succeed, as when the wrong set's disk is followed by the right ones.
    void setsThatAreNotWholeAreRefused_data()
    {
        QTest::addColumn<QStringList>("inserted");  // a1 = disk 1 of backup a …; a2-noslice, a2-last, a3-changed
        QTest::addColumn<bool>("restored");
        QTest::addColumn<QString>("said");
        QTest::newRow("second disk of another backup") << QStringList{"a1", "b2"} << false << BackupTexts::OtherSet;
        QTest::newRow("other backup, then the right disk") << QStringList{"a1", "b2", "a2", "a3"} << true << BackupTexts::OtherSet;
        // Only the part of the missing-slice text before its first colon is matched.
        QTest::newRow("slice missing") << QStringList{"a1", "a2-noslice"} << false << BackupTexts::SliceMissing.section(u':', 0, 0);
        // Starting with disk 2 is refused as the wrong disk number.
        QTest::newRow("wrong disk number") << QStringList{"a2"} << false << DiskCheck::wrongNumberText();
        QTest::newRow("set that ends early") << QStringList{"a1", "a2-last"} << false << BackupTexts::SetIncomplete;
        QTest::newRow("slice changed on the medium") << QStringList{"a1", "a2", "a3-changed"} << false << BackupTexts::SetIncomplete;
        // The list ends after disk 1, so the request for disk 2 is cancelled.
        QTest::newRow("cancelled at the second") << QStringList{"a1"} << false << BackupTexts::MediumRestoreIncomplete;
    }

    void setsThatAreNotWholeAreRefused()
    {
        QFETCH(QStringList, inserted);
        QFETCH(bool, restored);
        QFETCH(QString, said);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addRows(folder.base(), 1, 2500);
        QTemporaryDir media;
        FakeDrive a(media.path() + QStringLiteral("/a"));
        FakeDrive b(media.path() + QStringLiteral("/b"));
        BackupRun backup(folder.context(), BackupRun::Direction::Backup);
        QVERIFY(backup.run(BackupItem::base(), BackupRun::Medium::Removable, &a, a.drive));
        a.takeOut();
        // Ten more rows before the second backup make b a different set from a.
        addRows(folder.base(), 6000, 10);
        QVERIFY(backup.run(BackupItem::base(), BackupRun::Medium::Removable, &b, b.drive));
        b.takeOut();
        // a spans three disks; the variants below are built from its disks 2 and 3.
        QCOMPARE(a.written, 3);
        // the variants of a's media
        copyFolder(a.disk(2), a.disk(2) + QStringLiteral("-noslice"));
        QFile::remove(a.disk(2) + QStringLiteral("-noslice/BASE.BAK"));
        copyFolder(a.disk(2), a.disk(2) + QStringLiteral("-last"));
        {
            QFile record(a.disk(2) + QStringLiteral("-last/DISK.BAK"));
            QVERIFY(record.open(QIODevice::ReadWrite));
            // Bytes 4 and 5 of the record become 01 00, which marks disk 2 as last, so the set
            // ends one disk early.
            record.seek(4);
            record.write(QByteArray("\x01\x00", 2));
        }
        copyFolder(a.disk(3), a.disk(3) + QStringLiteral("-changed"));
        {
            QFile slice(a.disk(3) + QStringLiteral("-changed/BASE.BAK"));
            QVERIFY(slice.open(QIODevice::ReadWrite));
            // One byte inside slice 3 is changed while its DISK.BAK is left as it was.
            slice.seek(10);
            slice.write("X");
        }
        // A hard-disk backup first, so there is a copy whose digest can be compared after a
        // refused restore.
        QVERIFY(BackupRun(folder.context(), BackupRun::Direction::Backup).run(BackupItem::base(), BackupRun::Medium::HardDisk, nullptr, {}));
        const QString hardDiskCopy = BackupItem::base().hardDiskCopy(folder.paths());
        const QByteArray copyBefore = fileDigest(hardDiskCopy);
        const QByteArray liveBefore = fileDigest(folder.paths().baseDatabase());
        const int64_t rowsBefore = rowCount(folder.base());

        FakeDrive reader(media.path() + QStringLiteral("/reader"));
        for (const QString &name : inserted)
            reader.toInsert << (name.startsWith(u'a') ? a : b).disk(name.mid(1, 1).toInt()) + name.mid(2);
        // Messages from the backups are cleared so that only the restore's texts are searched.
        folder.messages.clear();
        const bool done = BackupRun(folder.context(), BackupRun::Direction::Restore)
                              .run(BackupItem::base(), BackupRun::Medium::Removable, &reader, reader.drive);
        QCOMPARE(done, restored);
        QVERIFY2(std::any_of(folder.messages.entries.cbegin(), folder.messages.entries.cend(),
                             [&said](const RecordingMessages::Entry &e) { return e.text.contains(said); }),
                 qPrintable(folder.messages.texts().join(u'|')));
        if (restored) {
            // The restored data is backup a's, taken at 2500 rows, before the ten extra rows.
            QCOMPARE(rowCount(folder.data().base()), 2500);
            // the hard-disk copy now holds the set, with its digest beside it
            bool recorded = false;
            QCOMPARE(BackupFileCheck::digestProblem(hardDiskCopy, &recorded), QString());
            QVERIFY(recorded);
            return;
        }
        // A refused set leaves the live database, the hard-disk copy and the row count as they
        // were. The backup folder holds only the copy and its digest file, with nothing left over
        // from the partial read.
        QCOMPARE(fileDigest(folder.paths().baseDatabase()), liveBefore);
        QCOMPARE(fileDigest(hardDiskCopy), copyBefore);
        QCOMPARE(rowCount(folder.data().base()), rowsBefore);
        const QStringList left = QDir(folder.paths().backupDir()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, (QStringList{QStringLiteral("BASE.MDB"), QStringLiteral("BASE.MDB.sha256")}));
    }
};

DOLVIRA_TEST_CLASS(MediumSetTest)

#include "MediumSetTest.moc"
