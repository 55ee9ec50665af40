#include "PersonnelFixture.h"
#include "personnel/ui/EmployeeDTL.h"
#include "support/TestDataFolder.h"
#include "support/WindowSteps.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using WindowSteps::child;

namespace {

// A shown, active employee window over one employee of group "رسمي", job "كارشناس".
struct ShownEmployee
{
    TestDataFolder folder;
    std::unique_ptr<EmployeeDTL> window;

    ShownEmployee()
    {
        Database &base = folder.base();
        PersonnelFixture::addCodeRow(base, QStringLiteral("StaffGroup"), 3, QStringLiteral("رسمي"));
        PersonnelFixture::addCodeRow(base, QStringLiteral("Job"), 8, QStringLiteral("كارشناس"));
        PersonnelFixture::addCodeRow(base, QStringLiteral("Place"), 4, QStringLiteral("دفتر مركزي"));
        PersonnelFixture::addCodeRow(base, QStringLiteral("EducationDegree"), 2, QStringLiteral("ليسانس"));
        PersonnelFixture::addEmployee(base, 40, QStringLiteral("علي"), QStringLiteral("رضايي"), QStringLiteral("كارشناس"));
        window = std::make_unique<EmployeeDTL>(folder.context(), 40);
        window->show();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the employee window did not become active");
    }
};

QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// What the keyboard does in the employee window: Enter walks every control, combos included.
class EmployeeKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void enterMovesOnFromEveryCombo_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("next");
        QTest::newRow("group") << "GroupCombo" << "JobCombo";
        QTest::newRow("job") << "JobCombo" << "PlaceCombo";
        QTest::newRow("place") << "PlaceCombo" << "EducateCombo";
        QTest::newRow("degree") << "EducateCombo" << "BirthDate";
        QTest::newRow("sex") << "SexCombo" << "MarriedCombo";
        QTest::newRow("marital status") << "MarriedCombo" << "ChildText";
    }

    void enterMovesOnFromEveryCombo()
    {
        QFETCH(QString, combo);
        QFETCH(QString, next);
        ShownEmployee shown;
        auto *box = shown.window->findChild<QComboBox *>(combo);
        QVERIFY(box);
        box->setFocus();
        QCOMPARE(focusedName(), combo);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(focusedName(), next);
        // typing now goes to the next box, never over the combo's text
        const QString before = box->currentText();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QCOMPARE(box->currentText(), before);
    }

};

int runEmployeeKeysTest(int argc, char **argv)
{
    EmployeeKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "EmployeeKeysTest.moc"
