/*
 * Checks how DatabaseTarget::choose picks the database to open from a command option, an
 * environment value and a setting file in the data folder, falling back to the data folder's base
 * file. Each case builds a DataPaths over a temporary folder, creates its data folder, writes the
 * setting file through writeSetting when the case has one, and then compares the chosen source,
 * engine kind and connection text. A second table checks that a password in any of the three
 * places raises StorageError whose message points to pgpass without repeating the password. A last
 * case reads the value from the real process environment.
 */
#include "storage/DataPaths.h"
#include "storage/DatabaseTarget.h"
#include "storage/StorageError.h"
#include "support/TestRegistry.h"

#include <QtTest>

class DatabaseTargetTest : public QObject
{
    Q_OBJECT
private slots:
    // The option before the environment before the data folder's setting before BASE.MDB.
    void choosesTheFirstGiven_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("setting"); // DATA/DATABASE.conf; none when empty
        QTest::addColumn<int>("source");
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("connection"); // "BASE" for the data folder's base file

        using S = DatabaseTarget::Source;
        // With nothing given the source is Default, the engine SQLite, and the connection the base
        // database path of this root.
        QTest::newRow("nothing set") << "" << "" << "" << int(S::Default) << false << "BASE";
        // Comment and blank lines of the setting file are skipped, so only service=payroll is
        // left, and it counts as a server connection.
        QTest::newRow("setting file") << "" << "" << "# the office server\n\nservice=payroll\n" << int(S::DataFolder) << true
                                      << "service=payroll";
        // A file holding only comments counts as no setting at all, so the choice falls through to
        // the base file.
        QTest::newRow("comments only") << "" << "" << "# nothing yet\n" << int(S::Default) << false << "BASE";
        QTest::newRow("environment over file") << "" << "postgresql://clerk@db.office/payroll" << "service=payroll"
                                               << int(S::Environment) << true << "postgresql://clerk@db.office/payroll";
        QTest::newRow("option over all") << "host=/run/pg dbname=pay" << "service=x" << "service=payroll" << int(S::Option)
                                         << true << "host=/run/pg dbname=pay";
        QTest::newRow("short uri") << "postgres:///payroll" << "" << "" << int(S::Option) << true << "postgres:///payroll";
        // A value is taken as a server connection only when it looks like a connection keyword
        // string or a postgres URI; a plain path stays an SQLite file, kept as given.
        QTest::newRow("a file path") << "/srv/other/BASE.MDB" << "" << "" << int(S::Option) << false << "/srv/other/BASE.MDB";
        // An = inside a path does not make it a keyword string.
        QTest::newRow("a path with =") << "/srv/a=b/BASE.MDB" << "" << "" << int(S::Option) << false << "/srv/a=b/BASE.MDB";
        // colour is no connection keyword, so the text stays an SQLite file name, as given.
        QTest::newRow("not a keyword") << "colour=blue" << "" << "" << int(S::Option) << false << "colour=blue";
    }
    void choosesTheFirstGiven()
    {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QString, setting);
        QFETCH(int, source);
        QFETCH(bool, server);
        QFETCH(QString, connection);
        QTemporaryDir root;
        const DataPaths paths(root.path());
        // The data folder must exist before writeSetting can create the file inside it.
        QVERIFY(QDir().mkpath(paths.dataDir()));
        if (!setting.isEmpty())
            writeSetting(paths, setting);

        // The environment text is passed in, so these cases leave the process environment
        // untouched.
        const DatabaseTarget target = DatabaseTarget::choose(option, environment, paths);
        QCOMPARE(int(target.source), source);
        QCOMPARE(target.engine, server ? EngineKind::PostgreSQL : EngineKind::SQLite);
        // The marker BASE is mapped to this run's base database path, which changes with each
        // temporary root.
        QCOMPARE(target.connection, connection == QLatin1String("BASE") ? paths.baseDatabase() : connection);
    }

    // Wherever it is written, a password is refused, and the message does not repeat it.
    void refusesAPassword_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("setting");
        QTest::newRow("keyword in the option") << "host=db password=Secret1 dbname=pay" << "" << "";
        QTest::newRow("uri in the environment") << "" << "postgresql://clerk:Secret1@db/pay" << "";
        QTest::newRow("in the setting file") << "" << "" << "service=pay password=Secret1";
    }
    void refusesAPassword()
    {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QString, setting);
        QTemporaryDir root;
        const DataPaths paths(root.path());
        QVERIFY(QDir().mkpath(paths.dataDir()));
        if (!setting.isEmpty())
            writeSetting(paths, setting);
        try {
            DatabaseTarget::choose(option, environment, paths);
            // Reached only when choose returned normally instead of throwing.
            QFAIL("a password must be refused");
        } catch (const StorageError &error) {
            // The message must point to pgpass as the place for a password, and must not echo the
            // value it refused.
            QVERIFY(error.message().contains(QStringLiteral("pgpass")));
            QVERIFY(!error.message().contains(QStringLiteral("Secret1")));
        }
    }

    void readsTheEnvironment()
    {
        QTemporaryDir root;
        const DataPaths paths(root.path());
        // The two-argument choose reads the variable itself; it is unset right after the call and
        // before the checks, so a failing QCOMPARE cannot leave it set for later tests.
        qputenv(DatabaseTarget::EnvironmentVariable, "service=payroll");
        const DatabaseTarget target = DatabaseTarget::choose(QString(), paths);
        qunsetenv(DatabaseTarget::EnvironmentVariable);
        QCOMPARE(target.source, DatabaseTarget::Source::Environment);
        QCOMPARE(target.connection, QStringLiteral("service=payroll"));
    }

private:
    // Writes text as UTF-8 to the data folder's database setting file, replacing what was there;
    // the file is closed when QFile goes out of scope.
    static void writeSetting(const DataPaths &paths, const QString &text)
    {
        QFile file(paths.databaseSetting());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
};

DOLVIRA_TEST_CLASS(DatabaseTargetTest)

#include "DatabaseTargetTest.moc"
