// Delivering the files of a run: the insurance pair goes in whole or not at all, and the files
// take the mode the umask gives.
#include "support/TestRegistry.h"
#include "TransferFixture.h"

#include "common/TAVIL_WINTODOS.h"
#include "storage/DbfTable.h"
#include "transfer/FileSetWriter.h"
#include "transfer/TransferRun.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using TransferFixture::Person;

namespace {

constexpr qint64 Rial = 10000;
// Today is the run date that both runs in a test share.
const ListEntry List{1, TransferFixture::Year, TransferFixture::Month, 1};
const RunDate Today{1401, 2, 5};

// Every entry under a folder, hidden ones and folders too, with a file's bytes.
QMap<QString, QByteArray> everything(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries.insert(path.mid(folder.size()), QFileInfo(path).isDir() ? QByteArray("(folder)") : TransferFixture::readFile(path));
    }
    return entries;
}

// Structure 5 of the insurance kind; its first value is column 191, which addPeople fills.
TransferStructure insurance(TestDataFolder &folder)
{
    TransferStructure s = TransferFixture::structure(folder, 5, TransferKind::Insurance);
    s.insurance = {191, 6, 6, 0, 6, 6, 7, 0, 0, QStringLiteral("23")};
    return s;
}

void addPeople(TestDataFolder &folder)
{
    TransferFixture::addList(folder, {{1, "علي", "رضايي", "111", "", {{6, 3000000 * Rial}, {7, 210000 * Rial}, {191, 31 * Rial}}},
                                      {2, "مريم", "احمدي", "222", "", {{6, 2000000 * Rial}, {7, 140000 * Rial}, {191, 30 * Rial}}}});
}

} // namespace

class DeliveryTest : public QObject
{
    Q_OBJECT
private slots:
    // Three different ways DSKKAR00.DBF can fail to be delivered on the second run.
    void insurancePairGoesInWhole_data()
    {
        QTest::addColumn<QString>("obstacle");   // what stands in the way of DSKKAR00.DBF
        QTest::newRow("its staged copy cannot be written") << "staged";
        QTest::newRow("it cannot be renamed in") << "rename";
        QTest::newRow("a folder has its name") << "folder";
    }
    // The first run sends only employee 1, so the old pair on disk differs from the two-employee
    // pair the second run tries to deliver, and any replacement would show in the comparison.
    void insurancePairGoesInWhole()
    {
        QFETCH(QString, obstacle);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addPeople(folder);
        const TransferStructure s = insurance(folder);
        QTemporaryDir out;
        const TAVIL_WINTODOS converter;
        {
            const DataPaths paths = folder.paths();
            TransferRun first(paths, folder.messages, converter, Today);
            QVERIFY(first.run(List, s, {1}, {out.path(), false}));
        }
        const QString dir = out.path();
        // A folder, with a file inside it, already holds the staged name, so the staged copy
        // cannot be written there.
        if (obstacle == QStringLiteral("staged"))
            QVERIFY(QDir(dir).mkpath(FileSetWriter::stagedName(QStringLiteral("DSKKAR00.DBF")) + QStringLiteral("/keep")));
        else if (obstacle == QStringLiteral("folder"))
            QVERIFY(QDir(dir).mkpath(QStringLiteral("elsewhere")));
        const QMap<QString, QByteArray> first = everything(dir);
        QVERIFY(first.contains(QStringLiteral("/DSKWOR00.DBF")) && first.contains(QStringLiteral("/DSKKAR00.DBF")));
        // After these renames a folder holds DSKKAR00.DBF's name and contains the old table.
        if (obstacle == QStringLiteral("folder")) {
            // the clerk's folder under the workshop table's name, with the old table moved into it
            QVERIFY(QDir(dir).rename(QStringLiteral("DSKKAR00.DBF"), QStringLiteral("elsewhere/DSKKAR00.DBF")));
            QVERIFY(QDir(dir).rename(QStringLiteral("elsewhere"), QStringLiteral("DSKKAR00.DBF")));
        }
        // The snapshot is taken after the obstacle exists, so the obstacle itself must also
        // survive.
        const QMap<QString, QByteArray> kept = everything(dir);

        const DataPaths paths = folder.paths();
        TransferRun second(paths, folder.messages, converter, Today);
        // The writer's rename fails with EIO only for the final DSKKAR00.DBF path; every other
        // rename goes through std::rename.
        if (obstacle == QStringLiteral("rename"))
            second.useWriter(FileSetWriter([dir](const QString &from, const QString &to) {
                if (to == dir + QStringLiteral("/DSKKAR00.DBF")) {
                    errno = EIO;
                    return false;
                }
                return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
            }));
        QVERIFY(!second.run(List, s, {1, 2}, {dir, false}));
        // Only the start and end of the last message are fixed; the text between is not checked.
        const QString said = folder.messages.texts().last();
        QVERIFY2(said.startsWith(QStringLiteral("امكان کپي فايل بيمه وجود ندارد"))
                     && said.endsWith(QStringLiteral("هيچ يك از فايلها تحويل نشد و فايلهاي قبلي مقصد دست نخورده مانده اند")),
                 qPrintable(said));
        QCOMPARE(everything(dir), kept);   // the old pair, the obstacle, and nothing staged left behind
        QCOMPARE(second.written(), 0);
        // DATA/BANK holds the new pair whole
        QCOMPARE(DbfTable::readFile(folder.paths().bankDir() + "/DSKWOR00.DBF").recordCount(), 2);
        QCOMPARE(DbfTable::readFile(folder.paths().insuranceWorkshopFile()).raw(0, "DSK_NUM").trimmed(), QByteArray("2"));
    }

    void filesTakeTheUmask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("mode");
        // Each mode is 0666 with the mask's bits removed: 0666 & ~022 = 0644.
        QTest::newRow("022") << 022 << 0644;
        QTest::newRow("027") << 027 << 0640;
        QTest::newRow("002") << 002 << 0664;
    }
    void filesTakeTheUmask()
    {
        QFETCH(int, mask);
        QFETCH(int, mode);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        addPeople(folder);
        const TransferStructure s = insurance(folder);
        QTemporaryDir out;
        const TAVIL_WINTODOS converter;
        // The umask is process-wide. It is restored before QVERIFY, because a failed check returns
        // from the function and would leave the mask set for later tests.
        const mode_t previous = ::umask(mode_t(mask));
        const DataPaths paths = folder.paths();
        TransferRun run(paths, folder.messages, converter, Today);
        const bool sent = run.run(List, s, {1, 2}, {out.path(), false});
        ::umask(previous);
        QVERIFY(sent);
        // Both delivered files and the DATA/BANK copy are checked.
        for (const QString &path : {out.filePath("DSKWOR00.DBF"), out.filePath("DSKKAR00.DBF"), folder.paths().bankDir() + "/DSKWOR00.DBF"}) {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
            // Only the permission bits are compared; the file-type bits are masked off.
            QCOMPARE(int(st.st_mode & 0777), mode);
        }
    }
};

// Registers the class so the test executable's runAll runs it.
DOLVIRA_TEST_CLASS(DeliveryTest)

#include "DeliveryTest.moc"
