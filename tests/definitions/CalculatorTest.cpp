/*
 * Tests the desk calculator at two levels. CalculatorMachine is driven directly, with each
 * character of a row mapped to one call. The CalculatorFRM window is driven by key presses and
 * button clicks within a TestDataFolder context. The machine rows fix left-to-right chaining, the
 * 00 and 000 keys, display rounding, clearing and the CalculationTexts error messages. The window
 * tests check key and button input, including Persian and Arabic-Indic digits, and that operations
 * and the display sit at the right.
 */
#include "definitions/CalculationTexts.h"
#include "definitions/CalculatorMachine.h"
#include "definitions/ui/CalculatorFRM.h"
#include "support/DrawnText.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class CalculatorTest : public QObject
{
    Q_OBJECT

private slots:
    // Keys as the window knows them: digits, \ (00), . (000), + - * /, =, b (backspace),
    // c (CE), ` (AC). Each row gives the display after the whole sequence.
    void keys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("sum") << "12+30=" << "42";
        QTest::newRow("result chains") << "12+30=+8=" << "50";
        // There is no precedence: 2+3 is done first, then *4, giving 20 rather than 14.
        QTest::newRow("operations chain left to right") << "2+3*4=" << "20";
        // A leading zero leaves the display empty rather than showing 0.
        QTest::newRow("first zero shows nothing") << "0" << "";
        // The . key appends three zeros, and the display groups the digits with commas.
        QTest::newRow("thousand key") << "12." << "12,000";
        QTest::newRow("hundred key") << "7\\" << "700";
        // 10/4 is 2.5, which the display shows as 3.
        QTest::newRow("division rounds on display") << "10/4=" << "3";
        QTest::newRow("backspace") << "1234b" << "123";
        // CE drops only the 9 being typed, so 5+3 gives 8.
        QTest::newRow("clear entry keeps the operation") << "5+9c3=" << "8";
        // AC drops the 5 and the +, so only 3 is left.
        QTest::newRow("clear all") << "5+9`3=" << "3";
        QTest::newRow("division by zero") << "7/0=" << CalculationTexts::DivisionByZero();
        // After the error, 5+1 starts afresh and gives 6.
        QTest::newRow("state cleared after division by zero") << "7/0=5+1=" << "6";
        QTest::newRow("equals without operation") << "25=" << "25";
        // The product has 28 digits, far beyond the 14 the display takes.
        QTest::newRow("product overflow") << "99999999999999*99999999999999=" << CalculationTexts::Overflow();
    }

    void keys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        CalculatorMachine machine;
        for (QChar k : keys) {
            // The second argument of digit is 100 for the 00 key and 1000 for the 000 key. Any
            // character not listed is passed to operation.
            if (k.isDigit()) machine.digit(k.digitValue());
            else if (k == u'\\') machine.digit(0, 100);
            else if (k == u'.') machine.digit(0, 1000);
            else if (k == u'=') machine.equals();
            else if (k == u'b') machine.backspace();
            else if (k == u'c') machine.clearEntry();
            else if (k == u'`') machine.clearAll();
            else machine.operation(k);
        }
        QCOMPARE(machine.display(), display);
    }

    void nineteenthCharacterRefused()
    {
        CalculatorMachine machine;
        int accepted = 0;
        for (int i = 0; i < 20; ++i)
            accepted += machine.digit(9);
        // Fourteen nines plus four commas make 18 characters, and the remaining six presses are
        // refused.
        QCOMPARE(machine.display(), QStringLiteral("99,999,999,999,999"));
        QCOMPARE(machine.display().size(), 18);
        QCOMPARE(accepted, 14);
        QVERIFY(!machine.digit(0, 1000)); // a full display takes no more
    }

    // The keypad reads left to right as on any calculator; the display, and its Persian
    // error text, sit at the right.
    void keypadAndDisplayLayout()
    {
        TestDataFolder folder;
        CalculatorFRM window(folder.context());
        window.show();
        // Positions are read only after the window is exposed, when the layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto x = [&window](const char *name) {
            QWidget *key = window.findChild<QPushButton *>(QString::fromLatin1(name));
            // Each position is mapped into window coordinates, so keys in different containers
            // compare on one axis.
            return key->mapTo(&window, QPoint(0, 0)).x();
        };
        QVERIFY(x("NumCMD(7)") < x("NumCMD(8)"));
        QVERIFY(x("NumCMD(8)") < x("NumCMD(9)"));
        QVERIFY(x("NumCMD(1)") < x("NumCMD(3)"));
        QVERIFY(x("NumCMD(9)") < x("Command1")); // the operations at the right
        QVERIFY(x("Command9") > x("NumCMD(9)")); // the window's exit button at its right, as in every window

        auto *display = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
        // Typing 5/0= into the window must put the error text in the display.
        QTest::keyClicks(&window, QStringLiteral("5/0="));
        QCOMPARE(display->text(), CalculationTexts::DivisionByZero());
        QVERIFY(DrawnText::atRightEdge(display));
    }

    // The window: keys reach it first, buttons do the same as keys, unknown keys are dropped.
    void window()
    {
        TestDataFolder folder;
        CalculatorFRM window(folder.context());
        window.show();
        auto *display = window.findChild<QLineEdit *>(QStringLiteral("Text1"));
        QVERIFY(display);
        QTest::keyClicks(&window, QStringLiteral("12+30"));
        // Return acts as =.
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(display->text(), QStringLiteral("42"));
        // Letters are dropped, and the display keeps 42.
        QTest::keyClicks(&window, QStringLiteral("abc"));
        QCOMPARE(display->text(), QStringLiteral("42"));
        // Space clears the display.
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(display->text(), QString());
        WindowSteps::typeKeys(&window, QStringLiteral("۱۲٣٤"));   // Persian and Arabic-Indic digit keys
        QCOMPARE(display->text(), QStringLiteral("1,234"));
        QTest::keyClick(&window, Qt::Key_Space);
        window.findChild<QPushButton *>(QStringLiteral("NumCMD(1)"))->click();
        window.findChild<QPushButton *>(QStringLiteral("NumCMD(2)"))->click();
        window.findChild<QPushButton *>(QStringLiteral("NumCMD(11)"))->click();
        // Pressing 1, 2 and NumCMD(11) gives 12,000, so NumCMD(11) acts as the 000 key.
        QCOMPARE(display->text(), QStringLiteral("12,000"));
        window.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
        QTest::keyClick(&window, Qt::Key_3);
        window.findChild<QPushButton *>(QStringLiteral("Command6"))->click();
        // 12,000 times 3 gives 36,000, so Command3 works as multiply and Command6 as equals.
        QCOMPARE(display->text(), QStringLiteral("36,000"));
        // Escape closes the window.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }
};

DOLVIRA_TEST_CLASS(CalculatorTest)

#include "CalculatorTest.moc"
