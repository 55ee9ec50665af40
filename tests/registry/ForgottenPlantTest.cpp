// Planted: a test class whose registration was forgotten.
#include <QtTest>

class ForgottenPlantTest : public QObject
{
    Q_OBJECT
private slots:
    void mustNotRun() { QFAIL("a forgotten class ran"); }
};

#include "ForgottenPlantTest.moc"
