/*
 * Tests the main window Dolvira together with the MainMenuController it is built on: the window's
 * form, menu captions, shortcuts and access letters, which commands are enabled, the guards that
 * refuse a command while a table is empty, button hover highlighting, exit, About and the
 * organisation name. init gives every test a fresh data folder and a controller built from its
 * context, and cleanup releases both. Windows are replaced by recorders that log their names, so a
 * test can see what a command would have opened.
 */
#include "shell/MainMenuController.h"
#include "shell/MainMenuModel.h"
#include "shell/ui/Dolvira.h"
#include "shell/ui/PictureButton.h"
#include "shell/ui/WindowCatalog.h"
#include "storage/DataLink.h"
#include "support/ModalDriver.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

class MainWindowTest : public QObject
{
    Q_OBJECT
private:
    // Fresh for every test: init replaces it, so rows one test inserts are gone in the next.
    std::unique_ptr<TestDataFolder> m_folder;
    std::unique_ptr<MainMenuController> m_controller;
    // Names of the windows the recorders were asked to open, in order of opening.
    QStringList m_opened;

    void registerRecorder(const QString &window)
    {
        m_controller->registerWindow(window, [this, window] { m_opened << window; });
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestDataFolder>();
        QVERIFY(m_folder->ok());
        m_controller = std::make_unique<MainMenuController>(m_folder->context());
        m_opened.clear();
    }
    void cleanup()
    {
        // The controller was built from the folder's context, so it is released before the folder.
        m_controller.reset();
        m_folder.reset();
    }

    void windowShowsTodayRightToLeft()
    {
        Dolvira window(m_folder->context(), *m_controller);
        QCOMPARE(window.objectName(), QStringLiteral("Dolvira"));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(window.minimumSize(), window.maximumSize()); // not resizable
        auto *date = window.findChild<QLabel *>(QStringLiteral("DateLb"));
        QVERIFY(date);
        // The expected date includes its leading space.
        QCOMPARE(date->text(), QStringLiteral(" 1401/02/05"));
        for (const char *name : {"Image3", "Image4", "Image5", "Image6", "Image7", "Image8"})
            QVERIFY2(window.findChild<PictureButton *>(QString::fromLatin1(name)), name);
    }

    void menuCaptionsAndShortcuts_data()
    {
        // Each row gives an action's object name, its exact caption and its shortcut.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("employees") << "Personel_M" << "ليست كارمندان" << "Ctrl+E";
        QTest::newRow("reference list") << "RefList_M" << "ليست مرجع" << "Shift+F12";
        QTest::newRow("new list") << "CreateListM" << "ايجاد ليست ماهانه" << "Ctrl+N";
        QTest::newRow("correct list") << "CorrectListM" << "تصحيح آخرين ليست" << "Ctrl+F12";
        QTest::newRow("calculator") << "CalculatorMachineM" << "ماشين حساب" << "F9";
        QTest::newRow("exit") << "Exit_M" << "خروج" << "Ctrl+X";
        QTest::newRow("reports") << "PrintReportM" << "چاپ گزارشات" << "F5";
        QTest::newRow("payslips") << "PrintFishM" << "چاپ فيش حقوقي" << "F8";
        QTest::newRow("columns") << "ListTitleM" << "سر ستونهاي ليست" << "Shift+F1";
        QTest::newRow("report definitions") << "ReportDefine" << "گزارش ها" << "Shift+F8";
        // The leading blank is part of the caption and must stay.
        QTest::newRow("education keeps its blank") << "Education_M" << " مقاطع تحصيلي" << "";
        // An empty string makes an empty key sequence, so the About action must have no shortcut.
        QTest::newRow("about") << "AboutM" << "درباره" << "";
    }
    void menuCaptionsAndShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        Dolvira window(m_folder->context(), *m_controller);
        auto *action = window.findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut(), QKeySequence(shortcut));
    }

    void topLevelMenusInOrder()
    {
        Dolvira window(m_folder->context(), *m_controller);
        QStringList captions;
        for (QAction *action : window.menuBar()->actions())
            captions << action->text();
        QCOMPARE(captions, QStringList({QStringLiteral("      "), QStringLiteral("&عمليات"), QStringLiteral("&گزارشات"),
                                        QStringLiteral("&تعاريف"), QStringLiteral("&پشتيباني"), QStringLiteral("&راهنما")}));
        QVERIFY(window.findChild<QMenu *>(QStringLiteral("Blank_M"))->actions().isEmpty());
        auto *general = window.findChild<QMenu *>(QStringLiteral("General_Inf_M"));
        QCOMPARE(general->actions().size(), 4);
    }

    // An access letter's underline would split its word and break the joining: each
    // caption must be drawn exactly as the same caption without its access letter.
    void captionsDrawnWithLettersJoined()
    {
        Dolvira window(m_folder->context(), *m_controller);
        QStringList captions;
        for (QAction *action : window.menuBar()->actions())
            captions << action->text();
        captions << window.findChild<QMenu *>(QStringLiteral("General_Inf_M"))->title();
        for (const QString &caption : captions) {
            if (!caption.contains(u'&'))
                continue;
            // Draws the caption alone on a new right-to-left menu bar of fixed width, so the two
            // images differ only by how the caption itself is drawn.
            const auto drawn = [](const QString &text) {
                QMenuBar bar;
                bar.setLayoutDirection(Qt::RightToLeft);
                bar.addMenu(text);
                bar.resize(300, bar.sizeHint().height());
                return bar.grab().toImage();
            };
            QString bare = caption;
            bare.remove(u'&');
            // The images are compared pixel for pixel, so any underline or break in the letter
            // joining makes them differ.
            QVERIFY2(drawn(caption) == drawn(bare), qPrintable(caption));
        }
    }

    // Alt+letter opens its top-level menu, and the letter of a submenu opens it there.
    void accessLettersOpenMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("letter");
        // The letter is kept as an int in the data table and turned back into a QChar when the key
        // is pressed.
        QTest::newRow("operations") << "Activity_M" << int(u'ع');
        QTest::newRow("reports") << "Reports_M" << int(u'گ');
        QTest::newRow("definitions") << "DeclareM" << int(u'ت');
        QTest::newRow("backup") << "BackRestoreM" << int(u'پ');
        QTest::newRow("help") << "Help_M" << int(u'ر');
    }
    void accessLettersOpenMenus()
    {
        QFETCH(QString, menu);
        QFETCH(int, letter);
        Dolvira window(m_folder->context(), *m_controller);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *opened = window.findChild<QMenu *>(menu);
        QVERIFY(WindowSteps::pressAltLetter(&window, QChar(letter)));
        QTRY_VERIFY(opened->isVisible());
        QCOMPARE(window.menuBar()->activeAction(), opened->menuAction());
        // The definitions menu also holds the General_Inf_M submenu. Typing its letter in the open
        // menu must open it, and the submenu is closed before its parent.
        if (menu == QLatin1String("DeclareM")) {
            auto *general = window.findChild<QMenu *>(QStringLiteral("General_Inf_M"));
            WindowSteps::typeKeys(opened, QStringLiteral("م"));
            QTRY_VERIFY(general->isVisible());
            general->close();
        }
        opened->close();
    }

    // Commands whose windows do not exist yet are present but disabled; registered ones work.
    void onlyBuiltWindowsAreEnabled()
    {
        // Only the calculator gets a window, so BackupM and picture button Image7 have nothing to
        // open and stay disabled.
        registerRecorder(QStringLiteral("CalculatorFRM"));
        Dolvira window(m_folder->context(), *m_controller);
        QVERIFY(!window.findChild<QAction *>(QStringLiteral("BackupM"))->isEnabled());
        QVERIFY(!window.findChild<PictureButton *>(QStringLiteral("Image7"))->isEnabled());
        // Image3 is enabled without a registered window; exitClosesTheWindow uses it to close the
        // window.
        QVERIFY(window.findChild<PictureButton *>(QStringLiteral("Image3"))->isEnabled());
        QAction *calculator = window.findChild<QAction *>(QStringLiteral("CalculatorMachineM"));
        QVERIFY(calculator->isEnabled());
        calculator->trigger();
        QCOMPARE(m_opened, QStringList{QStringLiteral("CalculatorFRM")});
    }

    void guards_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("fillSql");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("timed");
        // Columns: the command, the window it would open, the table whose emptiness blocks it, an
        // insert that fills that table, the refusal message and whether that message is timed or
        // stays.
        QTest::newRow("new list without a staff group") << "CreateListM" << "NewList" << "StaffGroup"
            << "INSERT INTO StaffGroup VALUES (1, 1, 'g', '*')" << "در قسمت تعاريف بايد حداقل يك گروه كارمند ايجاد كنيد" << true;
        QTest::newRow("correct list without history") << "CorrectListM" << "MonthListfrm" << "History"
            << "INSERT INTO History VALUES (1, 1401, 2, 1)" << "هيچ ليستي جهت تصحيح وجود ندارد !!" << true;
        QTest::newRow("decrees without a decree") << "SetupJobM" << "JobRecord" << "JobSetup"
            << "INSERT INTO JobSetup (HandyCode, AutoCode) VALUES (1, 1)" << "هيچ حكمي در سيستم وجود ندارد" << false;
    }
    void guards()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, fillSql);
        QFETCH(QString, message);
        QFETCH(bool, timed);
        registerRecorder(window);
        // While the table is empty, trigger returns false, opens nothing and shows exactly one
        // message of the expected kind.
        QVERIFY(!m_controller->trigger(command));
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_folder->messages.entries.size(), 1);
        QCOMPARE(m_folder->messages.last(), message);
        QCOMPARE(m_folder->messages.entries.last().kind,
                 timed ? RecordingMessages::Kind::Timed : RecordingMessages::Kind::Staying);

        // Once the row is inserted, the same command passes its guard and opens its window, and
        // the message count stays at one.
        m_folder->base().execute(fillSql);
        QVERIFY(m_controller->trigger(command));
        QCOMPARE(m_opened, QStringList{window});
        QCOMPARE(m_folder->messages.entries.size(), 1);
    }

    void correctListPictureButtonHasTheSameGuard()
    {
        registerRecorder(QStringLiteral("MonthListfrm"));
        Dolvira window(m_folder->context(), *m_controller);
        // The picture button goes through the same guard as CorrectListM: with History empty it
        // opens nothing and shows the same refusal.
        QTest::mouseClick(window.findChild<PictureButton *>(QStringLiteral("Image6")), Qt::LeftButton);
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_folder->messages.last(), QStringLiteral("هيچ ليستي جهت تصحيح وجود ندارد !!"));
    }

    // Enabled buttons (the employee list, exit) highlight as disabled ones do: a move over
    // an enabled button must not reach the background, which clears the highlight.
    void hoverMovesFromButtonToButton()
    {
        registerRecorder(QStringLiteral("EmployeeList"));
        Dolvira window(m_folder->context(), *m_controller);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *employees = window.findChild<PictureButton *>(QStringLiteral("Image4"));
        auto *exit = window.findChild<PictureButton *>(QStringLiteral("Image3"));
        auto *disabled = window.findChild<PictureButton *>(QStringLiteral("Image5"));
        QVERIFY(employees->isEnabled() && exit->isEnabled() && !disabled->isEnabled());
        for (PictureButton *button : {employees, exit, disabled}) {
            QTest::mouseMove(button, QPoint(10, 10));
            QTest::mouseMove(button, QPoint(20, 15)); // a move inside, after the entering one
            QTRY_VERIFY2(button->isHighlighted(), qPrintable(button->objectName()));
            // The highlight must still be on after a short wait, so no later event clears it.
            QTest::qWait(20);
            QVERIFY2(button->isHighlighted(), qPrintable(button->objectName()));
            QVERIFY(window.hover().hoverActive());
        }
        // Moving onto the next button takes the highlight off the previous one, so after the loop
        // only the disabled button is lit.
        QVERIFY(!employees->isHighlighted() && !exit->isHighlighted());
        // A move over the background clears the last highlight and ends the hover.
        QTest::mouseMove(window.centralWidget(), QPoint(5, 5));
        QTRY_VERIFY(!disabled->isHighlighted());
        QVERIFY(!window.hover().hoverActive());
    }

    void hoverRule()
    {
        // Each call returns whether the highlight changed. Lighting a button clears any other, and
        // a move over the window clears them all.
        HoverHighlighter hover;
        QVERIFY(!hover.mouseOverWindow()); // nothing to clear
        QVERIFY(hover.mouseOverButton(2));
        QVERIFY(!hover.mouseOverButton(2)); // already highlighted: no change
        QVERIFY(hover.mouseOverButton(5));
        QVERIFY(hover.isHighlighted(5) && !hover.isHighlighted(2));
        QVERIFY(hover.mouseOverWindow());
        for (int i = 0; i < HoverHighlighter::ButtonCount; ++i)
            QVERIFY(!hover.isHighlighted(i));
        // Index 6 reports no change, even with nothing lit.
        QVERIFY(!hover.mouseOverButton(6));
    }

    void exitClosesTheWindow()
    {
        Dolvira window(m_folder->context(), *m_controller);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The exit command and the Image3 button must each hide the window; it is shown again
        // between the two checks.
        window.findChild<QAction *>(QStringLiteral("Exit_M"))->trigger();
        QVERIFY(!window.isVisible());
        window.show();
        QTest::mouseClick(window.findChild<PictureButton *>(QStringLiteral("Image3")), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void aboutOpensAndAnyKeyClosesIt()
    {
        Dolvira window(m_folder->context(), *m_controller);
        // The window exists before the real windows are registered, so refreshCommands must
        // re-read which commands have a window, or About would stay disabled.
        WindowCatalog::registerAll(*m_controller, m_folder->context(), &window);
        window.refreshCommands();
        QAction *about = window.findChild<QAction *>(QStringLiteral("AboutM"));
        QVERIFY(about->isEnabled());
        bool seen = false;
        ModalDriver::onNextModal([&seen](QWidget *dialog) {
            seen = true;
            // The callback receives the About dialog and presses Space, which must close it so
            // trigger() can return.
            QTest::keyClick(dialog, Qt::Key_Space);
        }, QStringLiteral("About"));
        about->trigger();
        QVERIFY(seen);
    }

    // The organisation's name stands under the title and follows a save in Department.
    void organisationNameFollowsDepartment()
    {
        Dolvira window(m_folder->context(), *m_controller);
        WindowCatalog::registerAll(*m_controller, m_folder->context(), &window);
        window.refreshCommands();
        auto *name = window.findChild<QLabel *>(QStringLiteral("OrganisationLb"));
        QVERIFY(name);
        QCOMPARE(name->text(), QStringLiteral("نام مؤسسه"));
        // Fills in the Department window and presses OK; the label must show the new name once the
        // command returns.
        ModalDriver::onNextModal([](QWidget *department) {
            department->findChild<QLineEdit *>(QStringLiteral("Name"))->setText(QStringLiteral("شركت پارس"));
            department->findChild<QPushButton *>(QStringLiteral("OkCmd"))->click();
        }, QStringLiteral("Department"));
        window.findChild<QAction *>(QStringLiteral("DepartInfoM"))->trigger();
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(name->text(), QStringLiteral("شركت پارس"));
    }
};

DOLVIRA_TEST_CLASS(MainWindowTest)

#include "MainWindowTest.moc"
