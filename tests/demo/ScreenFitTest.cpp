// Every window the program can show, opened on the demo data at a clerk's screen of 1366×768:
// the window fits the screen with room for a panel, and every command button it shows lies
// inside the window and on the screen.
#include "GalleryScreen.h"
#include "GalleryWindows.h"
#include "RecordedWindows.h"
#include "support/TestRegistry.h"
#include "WindowGallery.h"

#include "demo/DemoDataFolder.h"
#include "family/ui/ScrollBody.h"
#include "reports/ui/DecreePreview.h"
#include "shell/MainMenuController.h"
#include "shell/ui/Dolvira.h"
#include "shell/ui/WindowCatalog.h"
#include "support/TestDataFolder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// the screen less a panel's height
const QSize Room(GalleryScreen::Size.width(), GalleryScreen::Size.height() - 40);

// A button inside a scrolled view is reached by scrolling, not by where it stands now.
bool insideScrolledView(const QWidget *widget, const QWidget *window)
{
    // The walk goes from the button's parent up to the window. It answers true as soon as some
    // ancestor is the viewport of a QAbstractScrollArea that is that ancestor's own parent.
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget()); area && area->viewport() == w)
            return true;
    return false;
}

// What is wrong with the window: its size, and each command outside it or off the screen.
QStringList misfits(QWidget *window)
{
    QStringList problems;
    const QString name = window->objectName();
    const QRect frame = window->frameGeometry();
    // The frame includes the title bar and is compared with Room, which is the screen height less
    // 40.
    if (frame.width() > Room.width() || frame.height() > Room.height())
        problems << QStringLiteral("%1 is %2×%3, more than %4×%5").arg(name).arg(frame.width()).arg(frame.height())
                        .arg(Room.width()).arg(Room.height());
    const QRect screen = window->screen()->geometry();
    if (!screen.contains(frame))
        problems << QStringLiteral("%1 stands at %2,%3 %4×%5, off the screen").arg(name).arg(frame.x()).arg(frame.y())
                        .arg(frame.width()).arg(frame.height());
    const QRect inside = window->rect();
    // Only push and tool buttons are checked. Hidden buttons, buttons that belong to another
    // top-level window, and buttons inside a scrolled viewport are skipped.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!qobject_cast<QPushButton *>(button) && !qobject_cast<QToolButton *>(button))
            continue;
        if (!button->isVisibleTo(window) || button->window() != window || insideScrolledView(button, window))
            continue;
        // inWindow uses the window's own coordinates and is checked against rect(), whose origin
        // is 0,0. onScreen uses global coordinates and is checked against the screen.
        const QRect inWindow(button->mapTo(window, QPoint(0, 0)), button->size());
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        // A button without an object name is reported by its text.
        const QString label = button->objectName().isEmpty() ? button->text() : button->objectName();
        if (!inside.contains(inWindow))
            problems << QStringLiteral("%1: %2 lies outside the window (%3,%4 %5×%6)").arg(name, label).arg(inWindow.x())
                            .arg(inWindow.y()).arg(inWindow.width()).arg(inWindow.height());
        if (!screen.contains(onScreen))
            problems << QStringLiteral("%1: %2 lies off the screen (%3,%4)").arg(name, label).arg(onScreen.x()).arg(onScreen.y());
    }
    return problems;
}

} // namespace

// initTestCase builds the shared state in order: the demo folder, the controller, the main window
// that holds a reference to the controller, the registrations, and then the window list.
// cleanupTestCase tears it down in reverse, so the main window is gone before the controller it
// refers to.
class ScreenFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every bound checked here depends on the screen size, so the test stops at once unless
        // the primary screen already has GalleryScreen::Size.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), GalleryScreen::Size);
        // A fixed date makes the demo data the same on every run.
        m_folder = std::make_unique<TestDataFolder>(QDate(2024, 6, 1));
        QVERIFY(m_folder->ok());
        // questions are answered no, as in the gallery: nothing is deleted
        for (int k = 0; k < 1000; ++k)
            m_folder->messages.answers << false;
        AppContext context = m_folder->context();
        QVERIFY(DemoDataFolder(context).fill());
        m_controller = std::make_unique<MainMenuController>(context);
        m_mainWindow = std::make_unique<Dolvira>(context, *m_controller);
        WindowCatalog::registerAll(m_registered, context, m_mainWindow.get());
        context.printDecree = DecreePreview::hook(context);
        // Every recorded opener is given to the controller before refreshCommands, so the main
        // window is built with all of them in place.
        for (const auto &[name, opener] : m_registered.windows)
            m_controller->registerWindow(name, opener);
        m_mainWindow->refreshCommands();
        m_mainWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow.get()));
        m_windows = GalleryWindows::all(m_registered, context, m_mainWindow.get());
        // every registered window is among those opened
        QVERIFY(m_windows.size() > m_registered.windows.size());
    }

    void mainWindowFits()
    {
        const QStringList problems = misfits(m_mainWindow.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void windowFitsTheScreen_data()
    {
        QTest::addColumn<int>("index");
        // QtTest runs initTestCase before any data function, so m_windows is already filled when
        // this one runs. Each row is named after its window.
        for (size_t k = 0; k < m_windows.size(); ++k)
            QTest::newRow(qPrintable(m_windows[k].first)) << int(k);
    }
    void windowFitsTheScreen()
    {
        QFETCH(int, index);
        const auto &[name, opener] = m_windows[size_t(index)];
        QStringList problems;
        // The callback measures the window while openModal has it open. opened is false when no
        // window appeared.
        const bool opened = WindowGallery::openModal(name, opener, [&](QWidget *window) { problems = misfits(window); });
        QVERIFY2(opened, qPrintable(name + QStringLiteral(": no window opened")));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // A body of boxes scrolls only when the screen is too small for it; the commands below
    // it stay on the screen either way.
    void bodyScrollsOnlyWhenItMust_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("scrolls");
        // A body 500 tall fits within Room's height of 728, but one 2000 tall cannot.
        QTest::newRow("fits") << 500 << false;
        QTest::newRow("taller than the screen") << 2000 << true;
    }
    void bodyScrollsOnlyWhenItMust()
    {
        QFETCH(int, height);
        QFETCH(bool, scrolls);
        QDialog window;
        window.setObjectName(QStringLiteral("Boxes"));
        auto *body = new QWidget;
        body->setMinimumSize(600, height);
        auto *area = new ScrollBody(body, &window);
        auto *ok = new QPushButton(QStringLiteral("ثبت"), &window);
        ok->setObjectName(QStringLiteral("OkCmd"));
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(area);
        layout->addWidget(ok);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList problems = misfits(&window);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // A scroll bar with a maximum above 0 means the body scrolls.
        QCOMPARE(area->verticalScrollBar()->maximum() > 0, scrolls);
        if (!scrolls)
            QCOMPARE(area->viewport()->height(), height);
    }

    void cleanupTestCase()
    {
        // The window list and its openers are cleared before the main window, controller and
        // folder that they use.
        m_windows.clear();
        m_registered.windows.clear();
        if (m_mainWindow)
            m_mainWindow->close();
        m_mainWindow.reset();
        m_controller.reset();
        m_folder.reset();
    }

private:
    // These are held by pointer so they can be created after the screen check and destroyed in the
    // order cleanupTestCase chooses.
    std::unique_ptr<TestDataFolder> m_folder;
    std::unique_ptr<MainMenuController> m_controller;
    std::unique_ptr<Dolvira> m_mainWindow;
    RecordedWindows m_registered;
    // This list is filled once in initTestCase and then read by index in both the data function
    // and the test.
    GalleryWindows::Windows m_windows;
};

DOLVIRA_TEST_CLASS(ScreenFitTest)

#include "ScreenFitTest.moc"
