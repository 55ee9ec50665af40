// No window is narrower than its title: the title bar never cuts it.
#include "codetables/ui/JobCode.h"
#include "shell/ui/MessageFrm.h"
#include "shell/ui/YesNoFrm.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QtTest>
#include <memory>

class WindowTitleWidthTest : public QObject
{
    Q_OBJECT
private slots:
    void windowIsAsWideAsItsTitle_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("yes/no question") << "YesNoFrm";
        QTest::newRow("message") << "MessageFrm";
        QTest::newRow("new code") << "JobCode";
        QTest::newRow("fixed size, long title") << "fixed";
    }
    void windowIsAsWideAsItsTitle()
    {
        QFETCH(QString, window);
        TestDataFolder folder;
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("YesNoFrm")) {
            shown = std::make_unique<YesNoFrm>(QStringLiteral("؟"));
        } else if (window == QLatin1String("MessageFrm")) {
            shown = std::make_unique<MessageFrm>(QStringLiteral("."), false);
        } else if (window == QLatin1String("JobCode")) {
            shown = std::make_unique<JobCode>(folder.context());
        } else {
            shown = std::make_unique<QDialog>();
            shown->setFixedSize(120, 80);
            shown->setWindowTitle(QStringLiteral("عنوان بلند پنجره‌اي كه از پهناي آن بيشتر است"));
        }
        shown->show();
        QFont bold = QApplication::font();
        bold.setBold(true);
        QVERIFY2(shown->width() >= QFontMetrics(bold).horizontalAdvance(shown->windowTitle()),
                 qPrintable(QStringLiteral("%1 wide for \"%2\"").arg(shown->width()).arg(shown->windowTitle())));
    }
};

DOLVIRA_TEST_CLASS(WindowTitleWidthTest)

#include "WindowTitleWidthTest.moc"
