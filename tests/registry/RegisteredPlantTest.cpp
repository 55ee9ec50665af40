// Planted beside ForgottenPlantTest: registered as every test class is, and never run, because the
// executable holds a class that is not.
#include "support/TestRegistry.h"

#include <QtTest>

class RegisteredPlantTest : public QObject
{
    Q_OBJECT
private slots:
    void mustNotRun() { QFAIL("the run went ahead with a test class left out"); }
};

DOLVIRA_TEST_CLASS(RegisteredPlantTest)

#include "RegisteredPlantTest.moc"
