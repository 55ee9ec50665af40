#include "support/PgServer.h"
#include "support/TestRegistry.h"

#include <QProcess>
#include <QThread>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

#include <cstdio>

// The child's part: the server's folder and process, then nothing until the end.
int holdServer()
{
    PgServer &server = PgServer::shared();
    if (!server.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.error()));
        return 1;
    }
    std::printf("%s %d\n", qPrintable(server.folder()), int(server.serverPid()));
    std::fflush(stdout);
    for (;;)
        ::pause();
}

namespace {

// Running, and not a zombie that nobody has reaped yet.
bool running(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = status.readAll();
    return !text.contains("State:\tZ");
}

} // namespace

class PgServerTest : public QObject
{
    Q_OBJECT
private slots:
    // A test process killed outright takes its server with it, and the next start clears
    // the folder it left.
    void serverEndsWithAKilledTestProcess()
    {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-server")});
        QVERIFY(child.waitForStarted());
        QVERIFY2(child.waitForReadyRead(120000), child.readAllStandardError().constData());
        const QList<QByteArray> words = child.readLine().trimmed().split(' ');
        QCOMPARE(words.size(), 2);
        const QString folder = QString::fromLocal8Bit(words[0]);
        const pid_t server = pid_t(words[1].toInt());
        QVERIFY(folder.contains(QStringLiteral("dolvira-pg-")));
        QVERIFY(running(server));

        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished());
        for (int waited = 0; waited < 20000 && running(server); waited += 100)
            QThread::msleep(100);
        QVERIFY2(!running(server), "the server outlived its test process");

        QVERIFY(QFileInfo::exists(folder));
        PgServer::removeStale();
        QVERIFY(!QFileInfo::exists(folder));
    }
};

DOLVIRA_TEST_CLASS(PgServerTest)

#include "PgServerTest.moc"
