#include "codetables/ui/StaffGroupCode.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The button Enter presses and the button with the focus are marked in the highlight colour,
// whatever window they are in: the look is the application's style, set once.
class FocusMarkTest : public QObject
{
    Q_OBJECT

    // how many pixels of the highlight colour run inwards from the button's left edge, at its middle
    static int frameWidth(QPushButton *button)
    {
        const QImage drawn = button->grab().toImage();
        const QRgb highlight = button->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        const int y = drawn.height() / 2;
        int run = 0;
        for (int x = 0; x < drawn.width() / 2; ++x) {
            if (drawn.pixel(x, y) == highlight)
                ++run;
            else if (run > 0)
                break;
        }
        return run;
    }

private slots:
    void buttonsAreMarked_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("okFrame");
        QTest::addColumn<int>("exitFrame");
        QTest::newRow("typing: the default button") << "Text1" << 1 << 0;
        QTest::newRow("on the default button") << "OkCmd" << 2 << 0;
        QTest::newRow("on the other button") << "ExitCmd" << 1 << 2;
    }
    void buttonsAreMarked()
    {
        QFETCH(QString, focused);
        QFETCH(int, okFrame);
        QFETCH(int, exitFrame);
        TestDataFolder folder;
        QVERIFY(folder.ok());
        StaffGroupCode dialog(folder.context());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        auto *target = dialog.findChild<QWidget *>(focused);
        QVERIFY(target);
        target->setFocus();
        QApplication::processEvents();
        QTRY_VERIFY(target->hasFocus());
        QCOMPARE(frameWidth(dialog.findChild<QPushButton *>(QStringLiteral("OkCmd"))), okFrame);
        QCOMPARE(frameWidth(dialog.findChild<QPushButton *>(QStringLiteral("ExitCmd"))), exitFrame);
    }
};

DOLVIRA_TEST_CLASS(FocusMarkTest)

#include "FocusMarkTest.moc"
