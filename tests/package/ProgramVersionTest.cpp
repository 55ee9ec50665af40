/*
 * Starts the two built programs as child processes through run, which gives each an environment
 * holding only HOME and collects the exit code and both output streams. It compares what --version
 * prints with BUILD_VERSION, and checks the About window's version text in process. The last test
 * makes a data folder with dolvira-admin init and stamps its base database with a schema version
 * one above this build's. It then checks that check and recalc each exit with 2, report it on
 * stderr and leave the file's bytes unchanged.
 */
#include "shell/ui/About.h"
#include "storage/Database.h"
#include "storage/DataPaths.h"
#include "storage/SchemaVersion.h"
#include "support/TestRegistry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The one version of the build, as both programs print it and the About window shows it,
// and what dolvira-admin does with a data folder a newer program wrote.
class ProgramVersionTest : public QObject
{
    Q_OBJECT
private:
    // code stays -1 on a timeout or an abnormal exit, so a hang or crash never matches an expected
    // exit code.
    struct Run
    {
        int code = -1;
        QString out;
        QString err;
    };

    // With no display and an empty environment: --version must need neither.
    static Run run(const QString &program, const QStringList &arguments, const QString &home)
    {
        QProcess process;
        // A default-constructed QProcessEnvironment is empty, so apart from HOME nothing is
        // inherited from the test's own environment, display settings included.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), home);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        Run result;
        // Waits up to 60 seconds; on timeout the result keeps code -1 and empty outputs.
        if (!process.waitForFinished(60000))
            return result;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        // A crash reports -1 even though exitCode may hold some value.
        result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        return result;
    }

private slots:
    void versionOptionPrintsTheBuildVersion_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        // DOLVIRA_PROGRAM, DOLVIRA_ADMIN and BUILD_VERSION are macros giving the built programs'
        // paths and the build version.
        QTest::newRow("dolvira") << QStringLiteral(DOLVIRA_PROGRAM) << "dolvira";
        QTest::newRow("dolvira-admin") << QStringLiteral(DOLVIRA_ADMIN) << "dolvira-admin";
    }

    void versionOptionPrintsTheBuildVersion()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        QTemporaryDir home;
        // HOME is a fresh empty directory, so it must still be empty afterwards.
        const Run result = run(program, {QStringLiteral("--version")}, home.path());
        QCOMPARE(result.code, 0);
        // stdout must be exactly the name, one space, the version and a newline, with stderr
        // empty.
        QCOMPARE(result.out, name + u' ' + QStringLiteral(BUILD_VERSION) + u'\n');
        QCOMPARE(result.err, QString());
        // no data folder was made on the way
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void aboutShowsTheBuildVersion()
    {
        // The whole version text is printed if it doesn't end with the label literal followed by
        // BUILD_VERSION.
        QVERIFY2(About::versionText().endsWith(QStringLiteral("نسخه ") + QStringLiteral(BUILD_VERSION)), qPrintable(About::versionText()));
    }

    void adminRefusesAFolderOfANewerVersion()
    {
        QTemporaryDir root;
        // init must succeed; HOME is the same folder.
        QCOMPARE(run(QStringLiteral(DOLVIRA_ADMIN), {QStringLiteral("--data"), root.path(), QStringLiteral("init")}, root.path()).code, 0);
        const DataPaths paths(root.path());
        {
            // Scoped so the database is closed before its bytes are read and before the admin
            // program opens it.
            Database base(paths.baseDatabase());
            // One above the base schema version this build knows, as a newer program would write
            // it.
            base.execute(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion::base().current() + 1));
        }
        QFile file(paths.baseDatabase());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Captured after the stamp, so the final comparison shows that neither command wrote to
        // the file.
        const QByteArray before = file.readAll();
        file.close();
        for (const QString &command : {QStringLiteral("check"), QStringLiteral("recalc")}) {
            const Run result = run(QStringLiteral(DOLVIRA_ADMIN), {QStringLiteral("--data"), root.path(), command}, root.path());
            // Both commands must refuse with exit code 2, and stderr must contain the
            // newer-version text.
            QCOMPARE(result.code, 2);
            QVERIFY2(result.err.contains(QStringLiteral("نسخه جديدتري")), qPrintable(result.err));
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
};

DOLVIRA_TEST_CLASS(ProgramVersionTest)

#include "ProgramVersionTest.moc"
