#include "personnel/ui/EmployeeDTL.h"
#include "support/DrawnText.h"
#include "support/TestDataFolder.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"

#include <QLineEdit>
#include <QtTest>

// Boxes of right-to-left windows keep every text at the right, codes, numbers, dates and
// "-" too (those read left to right and a box would put them at the left), digits in order.
class BoxAlignmentTest : public QObject
{
    Q_OBJECT

private slots:
    void textsSitAtTheRight_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("code") << "CodeText" << "1234";
        QTest::newRow("date") << "EntryDateText" << "1401/02/05";
        QTest::newRow("date in Persian digits") << "EntryDateText" << "۱۴۰۱/۰۲/۰۵";
        QTest::newRow("number") << "SaveText" << "4500000";
        QTest::newRow("dash") << "FatherText" << "-";
        QTest::newRow("Persian name") << "NameText" << "علي";
    }
    void textsSitAtTheRight()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        TestOrganisation(folder.base())
            .staffGroup(1, QStringLiteral("g"))
            .employee({.code = 1234, .name = QStringLiteral("علي"), .family = QStringLiteral("رضايي")});
        EmployeeDTL window(folder.context(), 1234);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *edit = window.findChild<QLineEdit *>(box);
        QVERIFY(edit);
        edit->setText(text);
        QCOMPARE(edit->displayText(), text); // digits stay in their order
        QVERIFY2(DrawnText::atRightEdge(edit), qPrintable(text));
    }
};

DOLVIRA_TEST_CLASS(BoxAlignmentTest)

#include "BoxAlignmentTest.moc"
