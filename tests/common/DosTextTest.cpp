/*
 * Checks the converter from Windows text to DOS code-page bytes: the text is trimmed at both ends
 * and written in reverse order with letters mapped through its code table, and that table differs
 * from identity in exactly 40 of its 256 entries.
 */
#include "common/TAVIL_WINTODOS.h"
#include "support/TestRegistry.h"

#include <QtTest>

class DosTextTest : public QObject
{
    Q_OBJECT
private:
    // Builds a byte array from integer codes so rows can list bytes above 127 directly.
    static QByteArray bytes(std::initializer_list<int> values)
    {
        QByteArray result;
        for (int v : values)
            result.append(char(v));
        return result;
    }

private slots:
    void winToDos_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("blanks only") << "   " << QByteArray();
        QTest::newRow("beh") << "ب" << bytes({147});
        QTest::newRow("alef") << "ا" << bytes({145});
        QTest::newRow("iran reversed") << "ايران" << bytes({247, 145, 164, 254, 145});
        // "(1)" comes out unchanged, while "12" shows the reversal.
        QTest::newRow("parentheses kept around") << "(1)" << QByteArray("(1)");
        QTest::newRow("digits reverse") << "12" << QByteArray("21");
        QTest::newRow("keheh and zah pass") << "کظ" << bytes({217, 152});
        QTest::newRow("trimmed both ends") << "  ب  " << bytes({147});
        QTest::newRow("peh gaf tcheh jeh") << "پگچژ" << bytes({166, 156, 239, 149});
        QTest::newRow("farsi yeh as arabic yeh") << "ی" << bytes({254});
        // Characters with no code in the page still yield one byte each.
        QTest::newRow("no code in the page") << "€✓" << bytes({63, 128});
    }
    void winToDos()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        TAVIL_WINTODOS converter;
        QCOMPARE(converter.WinToDos(text), expected);
    }

    void codeTable()
    {
        TAVIL_WINTODOS converter;
        int changed = 0;
        for (int i = 0; i < 256; ++i)
            if (converter.codeFor(uint8_t(i)) != i)
                ++changed;
        QCOMPARE(changed, 40);
        // Space and code 201 map to themselves.
        QCOMPARE(int(converter.codeFor(32)), 32);
        QCOMPARE(int(converter.codeFor(201)), 201);
        QCOMPARE(int(converter.windowsCodeOf(QChar(0x0622))), 194); // alef with madda
    }
};

DOLVIRA_TEST_CLASS(DosTextTest)

#include "DosTextTest.moc"
