#include "personnel/ui/OnePic.h"
#include "shell/ui/MessageFrm.h"
#include "shell/ui/WidgetMessages.h"
#include "shell/ui/YesNoFrm.h"
#include "support/ModalDriver.h"
#include "support/TestRegistry.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class MessageWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    // A window without a title shows the program's Latin name in the title and task bars.
    void titlesArePersian_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("yes/no") << "YesNoFrm";
        QTest::newRow("message") << "MessageFrm";
        QTest::newRow("photograph") << "OnePic";
    }
    void titlesArePersian()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("YesNoFrm"))
            shown = std::make_unique<YesNoFrm>(QStringLiteral("حذف شود؟"));
        else if (window == QLatin1String("MessageFrm"))
            shown = std::make_unique<MessageFrm>(QStringLiteral("متن"), false);
        else
            shown = std::make_unique<OnePic>(QImage());
        const QString title = shown->windowTitle();
        QVERIFY2(!title.trimmed().isEmpty(), qPrintable(window));
        for (const QChar c : title)
            QVERIFY2(!c.isLetter() || c.script() == QChar::Script_Arabic, qPrintable(title));
    }

    void timedMessageClosesItselfAfterThreeSeconds()
    {
        WidgetMessages messages;
        QElapsedTimer clock;
        clock.start();
        QString shown;
        ModalDriver::onNextModal([&shown](QWidget *w) { shown = w->findChild<QLabel *>(QStringLiteral("Label"))->text(); },
                                 QStringLiteral("MessageFrm"));
        messages.showTimedMessage(QStringLiteral("پيام"));
        QCOMPARE(shown, QStringLiteral("پيام"));
        QVERIFY2(clock.elapsed() >= 2950, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(clock.elapsed() < 6000);
    }

    void stayingMessageWaitsForItsButton()
    {
        MessageFrm window(QStringLiteral("متن"), false);
        QVERIFY(!window.timer()->isActive());
        auto *ok = window.findChild<QPushButton *>(QStringLiteral("OkCmd"));
        QCOMPARE(ok->toolTip(), QStringLiteral("خروج"));
        window.show();
        QTest::qWait(50);
        QVERIFY(window.isVisible());
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        MessageFrm timed(QStringLiteral("متن"), true);
        QVERIFY(timed.timer()->isActive());
        QCOMPARE(timed.timer()->interval(), 3000);
    }

    // A line break in a message (the unknown-name message puts the name on its own line)
    // shows as one, whatever letters the name holds.
    void lineBreaksShow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("one line") << QStringLiteral("متغير (x) تعريف نشده") << 1;
        QTest::newRow("name on its own line") << QStringLiteral("متغير (x)\nتعريف نشده") << 2;
        QTest::newRow("name that looks like markup") << QStringLiteral("متغير (<b>x</b>)\nتعريف نشده") << 2;
    }
    void lineBreaksShow()
    {
        QFETCH(QString, text);
        QFETCH(int, lines);
        MessageFrm window(text, false);
        auto *label = window.findChild<QLabel *>(QStringLiteral("Label"));
        const int lineHeight = label->fontMetrics().lineSpacing();
        QCOMPARE(qRound(double(label->heightForWidth(label->minimumWidth())) / lineHeight), lines);
        QCOMPARE(label->text(), text);
    }

    // An ordinary question: Escape and Enter answer yes. A question whose yes destroys data:
    // both answer no, the focus starts on no.
    void yesNoAnswers_data()
    {
        QTest::addColumn<bool>("destructive");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes button") << false << "OkCmd" << true;
        QTest::newRow("no button") << false << "Command1" << false;
        QTest::newRow("escape answers yes") << false << "escape" << true;
        QTest::newRow("enter answers yes") << false << "enter" << true;
        QTest::newRow("destructive: yes button") << true << "OkCmd" << true;
        QTest::newRow("destructive: no button") << true << "Command1" << false;
        QTest::newRow("destructive: escape answers no") << true << "escape" << false;
        QTest::newRow("destructive: enter answers no") << true << "enter" << false;
    }
    void yesNoAnswers()
    {
        QFETCH(bool, destructive);
        QFETCH(QString, how);
        QFETCH(bool, answer);
        WidgetMessages messages;
        QString question, focused;
        ModalDriver::onNextModal([how, &question, &focused](QWidget *w) {
            question = w->findChild<QLabel *>(QStringLiteral("Label"))->text();
            focused = w->focusWidget() ? w->focusWidget()->objectName() : QString();
            if (how == QLatin1String("escape"))
                QTest::keyClick(w, Qt::Key_Escape);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            else
                w->findChild<QPushButton *>(how)->click();
        }, QStringLiteral("YesNoFrm"));
        const QString text = QStringLiteral("حذف شود؟");
        QCOMPARE(destructive ? messages.askDestructive(text) : messages.askYesNo(text), answer);
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(question, text);
        QCOMPARE(focused, destructive ? QStringLiteral("Command1") : QStringLiteral("OkCmd"));
    }
};

DOLVIRA_TEST_CLASS(MessageWindowsTest)

#include "MessageWindowsTest.moc"
