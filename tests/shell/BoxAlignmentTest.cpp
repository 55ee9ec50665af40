#include "personnel/ui/EmployeeDTL.h"
#include "support/TestDataFolder.h"
#include "../personnel/PersonnelFixture.h"

#include <QLineEdit>
#include <QtTest>

// Boxes of right-to-left windows keep every text at the right, codes, numbers, dates and
// "-" too (those read left to right and a box would put them at the left), digits in order.
class BoxAlignmentTest : public QObject
{
    Q_OBJECT

    // The first and last columns where the box's text draws anything, from the box drawn
    // with and without its text.
    static QPair<int, int> inkColumns(QLineEdit *box)
    {
        const QString text = box->text();
        const QImage with = box->grab().toImage();
        box->clear();
        const QImage without = box->grab().toImage();
        box->setText(text);
        int first = -1;
        int last = -1;
        for (int x = 0; x < with.width(); ++x)
            for (int y = 0; y < with.height(); ++y)
                if (with.pixel(x, y) != without.pixel(x, y)) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }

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
        PersonnelFixture::addCodeRow(folder.base(), QStringLiteral("StaffGroup"), 1, QStringLiteral("g"));
        PersonnelFixture::addEmployee(folder.base(), 1234, QStringLiteral("علي"), QStringLiteral("رضايي"));
        EmployeeDTL window(folder.context(), 1234);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *edit = window.findChild<QLineEdit *>(box);
        QVERIFY(edit);
        edit->setText(text);
        edit->clearFocus(); // a blinking caret would count as drawn text
        QCOMPARE(edit->displayText(), text); // digits stay in their order
        const auto [first, last] = inkColumns(edit);
        QVERIFY(first >= 0);
        const int leftGap = first;
        const int rightGap = edit->width() - 1 - last;
        QVERIFY2(rightGap < leftGap && rightGap < 12,
                 qPrintable(QStringLiteral("%1 drawn from %2 to %3 of %4").arg(text).arg(first).arg(last).arg(edit->width())));
    }
};

int runBoxAlignmentTest(int argc, char **argv)
{
    BoxAlignmentTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BoxAlignmentTest.moc"
