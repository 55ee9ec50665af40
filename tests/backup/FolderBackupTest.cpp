// The whole-folder backup in the process: what the archive holds, damaged and foreign archives
// refused with the folder unchanged, dated generations, and the windows' third choice.
#include "backup/BackupFailure.h"
#include "backup/BackupGenerations.h"
#include "backup/FolderArchive.h"
#include "backup/FolderBackupTexts.h"
#include "backup/FolderRestore.h"
#include "backup/FolderSnapshot.h"
#include "backup/ui/BackupDbf.h"
#include "backup/ui/Restore.h"
#include "storage/DataLink.h"
#include "storage/SchemaVersion.h"
#include "storage/SqlArchive.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

using namespace BackupFixture;
using namespace WindowSteps;

namespace {

// A folder with something in every kind of file: lists, a group and a table file, pictures,
// the insurance workshop file, and a list folder's set-aside copy that is not data.
void fillFolder(TestDataFolder &folder)
{
    const DataPaths paths = folder.paths();
    addMonthList(folder.base(), paths, 1403, 1, 20);
    addMonthList(folder.base(), paths, 1403, 2, 20);
    QVERIFY(QFile::copy(paths.groupTemplate(), paths.groupFile(3)));
    QVERIFY(QFile::copy(paths.tableTemplate(), paths.tableFile(4)));
    writeFile(paths.employeePicture(1001), noise(40000, 1));
    writeFile(paths.letterheadPicture(), noise(3000, 2));
    writeFile(paths.insuranceWorkshopFile(), QByteArray("DSKKAR00 row"));
    writeFile(paths.baseDatabase() + QStringLiteral(".before-restore"), QByteArray("an older copy"));
    writeFile(paths.listsDir() + QStringLiteral("/.1403_3.MDB.tmp"), QByteArray("a killed run's leftover"));
}

QStringList restoreLeftovers(const QString &root)
{
    return QDir(root).entryList({QStringLiteral("DATA.*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class FolderBackupTest : public QObject
{
    Q_OBJECT

private slots:
    void archiveHoldsTheDataFolderAndNothingElse()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        fillFolder(folder);
        const DataPaths paths = folder.paths();
        QVERIFY(QFile::setPermissions(paths.employeePicture(1001), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(paths.baseDatabase(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup));
        const QString target = paths.backupDir() + QStringLiteral("/whole.sqlar");
        const ArchiveManifest manifest = FolderArchive::write(paths, target);

        QCOMPARE(manifest.listCount, 2);
        QCOMPARE(manifest.firstList, QStringLiteral("1403/1"));
        QCOMPARE(manifest.lastList, QStringLiteral("1403/2"));
        QCOMPARE(manifest.baseSchemaVersion, SchemaVersion::base().current());
        QStringList names;
        for (const ArchiveManifest::File &file : manifest.files)
            names << file.path;
        const QStringList expected{"DATA/BASE.MDB", "DATA/MonthList.MDB", "DATA/LISTS/1403_1.MDB", "DATA/LISTS/1403_2.MDB",
                                   "DATA/GROUPS/3.MDB", "DATA/TABLES/4.MDB", "DATA/WHITE/MonthList.MDB", "DATA/PICTURE/1001.JPG",
                                   "DATA/HEAD.JPG", "DATA/BANK/DSKKAR00.DBF"};
        for (const QString &name : expected)
            QVERIFY2(names.contains(name), qPrintable(name));
        for (const QString &name : names)
            QVERIFY2(!name.startsWith(QStringLiteral("DATA/BACK/")) && !name.contains(QStringLiteral("before-restore"))
                         && !name.contains(QStringLiteral("/.")),
                     qPrintable(name));

        // the manifest is a member, and every member unpacks to the digest it names
        SqlArchive archive = SqlArchive::open(target);
        QVERIFY(ArchiveManifest::fromJson(archive.read(ArchiveManifest::MemberName)).has_value());
        QCOMPARE(FolderArchive::verify(target).files.size(), manifest.files.size());
        QVERIFY(archive.contains(QStringLiteral("DATA/BACK")) == false);
        QVERIFY(archive.contains(QStringLiteral("DATA/LISTS")));   // folders travel, empty ones too
        // the databases went in as copies of the same rows
        QTemporaryDir out;
        FolderArchive::extract(target, manifest, out.path());
        QCOMPARE(contentDigest(out.path() + QStringLiteral("/LISTS/1403_2.MDB")), contentDigest(paths.monthFile(1403, 2)));
        QCOMPARE(fileDigest(out.path() + QStringLiteral("/PICTURE/1001.JPG")), fileDigest(paths.employeePicture(1001)));
        // each file comes back with the access it had, whatever the temporary file was made with
        for (const QString &name : {QStringLiteral("PICTURE/1001.JPG"), QStringLiteral("BASE.MDB")}) {
            const QFileInfo restored(out.path() + u'/' + name);
            const QFileInfo original(paths.dataDir() + u'/' + name);
            QCOMPARE(restored.permissions(), original.permissions());
            QCOMPARE(restored.lastModified().toSecsSinceEpoch(), original.lastModified().toSecsSinceEpoch());
        }
    }

    void harmfulArchiveIsRefusedAndTheFolderUnchanged_data()
    {
        QTest::addColumn<QString>("harm");
        QTest::addColumn<QString>("said");   // a part of the clerk's message
        QTest::newRow("a byte flipped inside a picture") << "flip" << "خراب";
        QTest::newRow("cut short") << "truncate" << "";
        QTest::newRow("a database, not an archive") << "database" << "پشتيبان تمام پوشه";
        QTest::newRow("a member the manifest does not name") << "extra" << "خراب";
        QTest::newRow("a member leading out of DATA") << "escape" << "خراب";
        QTest::newRow("a base database of a newer program") << "newer" << "نسخه جديدتري";
        QTest::newRow("a list that is not the program's") << "foreign" << "";
        QTest::newRow("no such file") << "missing" << "پيدا نشد";
    }

    void harmfulArchiveIsRefusedAndTheFolderUnchanged()
    {
        QFETCH(QString, harm);
        QFETCH(QString, said);
        TestDataFolder source;
        QVERIFY(source.ok());
        fillFolder(source);
        const QByteArray picture = noise(40000, 1);
        if (harm == QStringLiteral("newer"))
            SchemaVersion::record(source.base(), SchemaVersion::base().current() + 5);
        if (harm == QStringLiteral("foreign")) {
            Database stranger(source.paths().monthFile(1403, 2));
            stranger.execute(QStringLiteral("DROP TABLE RefTitles"));
        }
        QTemporaryDir keep;
        QString archive = keep.filePath(QStringLiteral("whole.sqlar"));
        FolderArchive::write(source.paths(), archive);
        if (harm == QStringLiteral("flip") || harm == QStringLiteral("truncate")) {
            QFile file(archive);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            const qsizetype at = bytes.indexOf(picture.mid(20000, 64));
            QVERIFY(at > 0);
            if (harm == QStringLiteral("flip"))
                bytes[at + 10] = char(bytes[at + 10] ^ 0x20);
            else
                bytes.truncate(at);
            QVERIFY(file.resize(0));
            file.write(bytes);
        } else if (harm == QStringLiteral("database")) {
            archive = source.paths().baseDatabase();
        } else if (harm == QStringLiteral("extra") || harm == QStringLiteral("escape")) {
            Database db(archive);
            Statement add = db.prepare(QStringLiteral("INSERT INTO sqlar VALUES(?1, 33188, 0, 4, 'evil')"));
            add.bind(1, harm == QStringLiteral("extra") ? QStringLiteral("DATA/EXTRA.TXT") : QStringLiteral("DATA/../../evil.txt"));
            add.run();
        } else if (harm == QStringLiteral("missing")) {
            archive = keep.filePath(QStringLiteral("none.sqlar"));
        }

        TestDataFolder folder;
        QVERIFY(folder.ok());
        addMonthList(folder.base(), folder.paths(), 1404, 7, 5);
        const QMap<QString, QByteArray> before = folderSnapshot(folder.paths());
        QString text;
        try {
            FolderRestore::run(folder.paths(), archive, &folder.data());
            QFAIL("restored");
        } catch (const BackupFailure &failure) {
            text = failure.text();
        }
        QVERIFY2(text.contains(said), qPrintable(text));
        QCOMPARE(folderSnapshot(folder.paths()), before);
        QCOMPARE(restoreLeftovers(folder.root()), QStringList());
        QVERIFY(!QFileInfo::exists(folder.root() + QStringLiteral("/evil.txt")));
        QCOMPARE(rowCount(folder.base(), QStringLiteral("History")), 1);   // the program's connection is open again
    }

    void noFlippedByteGoesThroughWithChangedContent()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        fillFolder(folder);
        QTemporaryDir keep;
        const QString archive = keep.filePath(QStringLiteral("whole.sqlar"));
        const ArchiveManifest manifest = FolderArchive::write(folder.paths(), archive);
        QFile original(archive);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        const QString flipped = keep.filePath(QStringLiteral("flipped.sqlar"));
        // Qt's own complaint for each damaged packed member says nothing the refusal does not
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (!text.startsWith(QStringLiteral("qUncompress")))
                previous(type, context, text);
        });
        const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previous); });
        const int runs = 150;
        int refused = 0;
        int acceptedUnchanged = 0;
        QRandomGenerator random(20261214);
        for (int run = 0; run < runs; ++run) {
            QByteArray changed = bytes;
            const qsizetype at = qsizetype(random.bounded(quint32(changed.size())));
            changed[at] = char(changed[at] ^ char(1 + random.bounded(255)));
            writeFile(flipped, changed);
            try {
                const ArchiveManifest accepted = FolderArchive::verify(flipped);
                // accepted only where the flip touched no content: every file comes out as it went in
                QTemporaryDir out;
                FolderArchive::extract(flipped, accepted, out.path());
                for (const ArchiveManifest::File &file : manifest.files)
                    QVERIFY2(fileDigest(out.path() + u'/' + file.path.mid(5)).toHex() == file.sha256.toLatin1(),
                             qPrintable(QStringLiteral("byte %1: %2").arg(at).arg(file.path)));
                QCOMPARE(int(accepted.files.size()), int(manifest.files.size()));
                ++acceptedUnchanged;
            } catch (const BackupFailure &) {
                ++refused;
            }
        }
        qInfo("%d single-byte flips of a %lld-byte archive: %d refused, %d accepted with every file unchanged", runs,
              qlonglong(bytes.size()), refused, acceptedUnchanged);
        QVERIFY(refused > 0);
    }

    void olderBackupIsBroughtUpToDate()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addMonthList(folder.base(), folder.paths(), 1403, 1, 3);
        // files written before versions were kept hold 0
        SchemaVersion::record(folder.base(), 0);
        {
            Database list(folder.paths().monthFile(1403, 1));
            SchemaVersion::record(list, 0);
        }
        QTemporaryDir keep;
        const QString archive = keep.filePath(QStringLiteral("old.sqlar"));
        QCOMPARE(FolderArchive::write(folder.paths(), archive).baseSchemaVersion, SchemaVersion::First);
        FolderRestore::run(folder.paths(), archive, &folder.data());
        const std::vector<std::pair<QString, int>> expected{{folder.paths().baseDatabase(), SchemaVersion::base().current()},
                                                            {folder.paths().monthFile(1403, 1), SchemaVersion::monthFile().current()}};
        for (const auto &[path, current] : expected) {
            Database restored(path, Database::Mode::ReadOnly);
            Statement version = restored.prepare(QStringLiteral("PRAGMA user_version"));
            QVERIFY(version.step());
            QCOMPARE(int(version.int64(0)), current);   // the raw header, not 0 read as the first version
        }
        QCOMPARE(rowCount(folder.base(), QStringLiteral("History")), 1);
    }

    void generationsKeepTheNewestAndAnyOneRestores()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        const DataPaths paths = folder.paths();
        BackupGenerations generations(paths);
        QCOMPARE(generations.keep(), BackupGenerations::DefaultKeep);
        QVERIFY(generations.setKeep(10));
        QList<QMap<QString, QByteArray>> states;
        QStringList made;
        for (int n = 1; n <= 12; ++n) {
            writeFile(paths.employeePicture(uint32_t(n)), noise(500, quint32(n)));
            addRows(folder.base(), 100 * n, 2);
            states << folderSnapshot(paths);
            const BackupGenerations::Made generation = generations.make();
            made << generation.path;
            QCOMPARE(int(generation.removed.size()), n > 10 ? 1 : 0);
        }
        const std::vector<BackupGenerations::Generation> listed = generations.list();
        QCOMPARE(int(listed.size()), 10);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(listed[size_t(i)].path, made[11 - i]);   // newest first
            QVERIFY(listed[size_t(i)].manifest.has_value());
            QVERIFY(listed[size_t(i)].description().contains(QStringLiteral("كارمند")));
        }
        QVERIFY(!QFileInfo::exists(made[0]) && !QFileInfo::exists(made[1]));

        // restoring the third newest gives back the tenth state; the generations stay
        const QString kept = FolderRestore::run(paths, listed[2].path, &folder.data());
        QCOMPARE(folderSnapshot(paths), states[9]);
        QVERIFY(!QFileInfo::exists(paths.employeePicture(11)));
        QCOMPARE(int(generations.list().size()), 10);
        QCOMPARE(generations.keep(), 10);
        QCOMPARE(folderSnapshot(kept), states[11]);   // the replaced folder, whole
        QVERIFY(!QFileInfo::exists(paths.dataDir() + QStringLiteral("/.dolvira-restore-ready")));
    }

    void backupFailingMidwayLeavesEarlierGenerationsAndNoLeftovers()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        const DataPaths paths = folder.paths();
        BackupGenerations generations(paths);
        const QString first = generations.make().path;
        const QByteArray firstBytes = fileDigest(first);
        // a file that claims to be a database and is not: its copy fails halfway through the archive
        writeFile(paths.tableFile(9), QByteArray("SQLite format 3\0", 16) + noise(5000, 9));
        try {
            generations.make();
            QFAIL("written");
        } catch (const BackupFailure &failure) {
            QVERIFY2(failure.text().contains(QStringLiteral("پشتيبانهاي قبلي دست نخورده")), qPrintable(failure.text()));
        }
        QCOMPARE(QDir(paths.backupDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(first).fileName()});
        QCOMPARE(fileDigest(first), firstBytes);
    }

    void interruptedRestoreIsFinishedOrCleared()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        const DataPaths paths = folder.paths();
        writeFile(paths.employeePicture(5), noise(100, 5));
        BackupGenerations generations(paths);
        generations.make();
        // a staging folder never swapped in is removed; one without the mark is not ours and stays
        writeFile(folder.root() + QStringLiteral("/DATA.restore-1405-01-01-000000/.dolvira-restore-staging"), "x");
        writeFile(folder.root() + QStringLiteral("/DATA.restore-1405-01-01-000001/BASE.MDB"), "someone's");
        QVERIFY(QDir().mkpath(folder.root() + QStringLiteral("/DATA.restore-1405-01-01-000003")));   // killed before its mark
        writeFile(folder.root() + QStringLiteral("/DATA.restore-1405-01-01-000004/..dolvira-restore-staging.Ab12Cd"), "");
        // a swap done but not finished: the replaced folder still under the staging name, its backups in it
        const QString stamp = QStringLiteral("1405-01-01-000002");
        const QString parked = folder.root() + QStringLiteral("/DATA.restore-") + stamp;
        QVERIFY(QDir().mkpath(parked));
        QVERIFY(QDir().rename(paths.backupDir(), parked + QStringLiteral("/BACK")));
        writeFile(paths.dataDir() + QStringLiteral("/.dolvira-restore-ready"), stamp.toUtf8());

        FolderRestore::finishInterrupted(paths);
        for (const char *gone : {"/DATA.restore-1405-01-01-000000", "/DATA.restore-1405-01-01-000003", "/DATA.restore-1405-01-01-000004"})
            QVERIFY2(!QFileInfo::exists(folder.root() + QString::fromLatin1(gone)), gone);
        QVERIFY(QFileInfo::exists(folder.root() + QStringLiteral("/DATA.restore-1405-01-01-000001/BASE.MDB")));
        QVERIFY(QFileInfo(folder.root() + u'/' + FolderRestore::keptName(stamp)).isDir());
        QCOMPARE(int(generations.list().size()), 1);
        QVERIFY(!QFileInfo::exists(paths.dataDir() + QStringLiteral("/.dolvira-restore-ready")));
    }

    void restoreWindowListsGenerationsAndRestoresTheChosenOne()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        const DataPaths paths = folder.paths();
        writeFile(paths.employeePicture(1), noise(300, 1));
        {
            BackupDbf backup(folder.context());
            backup.show();
            child<QRadioButton>(backup, "Check3")->click();
            QVERIFY(!child<QRadioButton>(backup, "Check1")->isChecked());
            QVERIFY(!child<QRadioButton>(backup, "Option2")->isEnabled());
            QVERIFY(!child<QListWidget>(backup, "GenerationList")->isVisible());
            QVERIFY(click(&backup, QStringLiteral("OkCmd")));
            QVERIFY2(folder.messages.last().startsWith(QStringLiteral("پشتيباني تمام پوشه")), qPrintable(folder.messages.last()));
        }
        const QMap<QString, QByteArray> older = folderSnapshot(paths);
        writeFile(paths.employeePicture(2), noise(300, 2));
        addMonthList(folder.base(), paths, 1403, 5, 4);
        QVERIFY(BackupGenerations(paths).make().removed.isEmpty());

        Restore window(folder.context());
        window.resize(window.sizeHint());
        window.show();
        auto *list = child<QListWidget>(window, "GenerationList");
        QVERIFY(!list->isVisible());
        child<QRadioButton>(window, "Check3")->click();
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(0)->text().contains(QStringLiteral("1 ليست ماهانه")));
        QVERIFY(window.frameGeometry().width() <= 1366 && window.frameGeometry().height() <= 768);
        list->setCurrentRow(1);   // the older one
        const QString chosen = list->item(1)->text();
        folder.messages.answers = {true};
        QVERIFY(click(&window, QStringLiteral("OkCmd")));
        QCOMPARE(folder.messages.entries.at(folder.messages.entries.size() - 2).kind, RecordingMessages::Kind::DestructiveQuestion);
        QVERIFY2(folder.messages.last().startsWith(QStringLiteral("بازيابي تمام پوشه")), qPrintable(folder.messages.last()));
        // the message says which backup the folder came from
        QVERIFY2(folder.messages.last().contains(chosen), qPrintable(folder.messages.last()));
        QCOMPARE(folderSnapshot(paths), older);
        QCOMPARE(rowCount(folder.base(), QStringLiteral("History")), 0);   // the program reads the restored folder
        QCOMPARE(list->count(), 2);                                       // the backups came across
        QVERIFY(!child<QLabel>(window, "Label1")->isVisible());
        QCOMPARE(restoreLeftovers(folder.root()).size(), 1);              // DATA.before-restore-...
    }
};

DOLVIRA_TEST_CLASS(FolderBackupTest)

#include "FolderBackupTest.moc"
