#include "shell/ui/GuardedApplication.h"
#include "storage/StorageError.h"
#include "support/TestRegistry.h"

#include <QPushButton>
#include <QtTest>

class FaultNetTest : public QObject
{
    Q_OBJECT
private slots:
    // A slot that lets an exception escape: the program is told once, with the cause, and
    // goes on running the event loop instead of ending without a word.
    void escapedFaultReachesTheHandlerOnce()
    {
        auto *app = dynamic_cast<GuardedApplication *>(QCoreApplication::instance());
        QVERIFY(app);
        QStringList causes;
        app->setFaultHandler([&causes](const QString &cause) { causes << cause; });
        QPushButton button;
        connect(&button, &QPushButton::clicked, [] { throw StorageError(QStringLiteral("disk gone")); });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(causes, QStringList{QStringLiteral("disk gone")});
        QVERIFY(app->faulted());
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(causes.size(), 1);
        app->setFaultHandler({});
    }
};

DOLVIRA_TEST_CLASS(FaultNetTest)

#include "FaultNetTest.moc"
