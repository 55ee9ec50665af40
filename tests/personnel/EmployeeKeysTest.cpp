/*
 * Drives a shown EmployeeDTL window with real key events to check its keyboard handling and how
 * OkCmd turns combo texts into codes. ShownEmployee seeds one staff group, one job, one place and
 * one education degree plus employee 40, then opens and activates the window so focus and key
 * clicks reach it. A refused text must keep the window open and the stored record unchanged, give
 * exactly one message naming the box, and return focus to that box. The last test goes from
 * EmployeeList through the new-code dialog into a new employee's detail window.
 */
#include "personnel/EmployeeRepository.h"
#include "personnel/ui/EmployeeDTL.h"
#include "personnel/ui/EmployeeList.h"
#include "support/TestDataFolder.h"
#include "support/TestOrganisation.h"
#include "support/TestRegistry.h"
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
    // Declared before window, so the window is destroyed first and the folder it works on outlives
    // it.
    TestDataFolder folder;
    std::unique_ptr<EmployeeDTL> window;

    ShownEmployee()
    {
        Database &base = folder.base();
        TestOrganisation(base)
            .staffGroup(3, QStringLiteral("رسمي"))
            .job(8, QStringLiteral("كارشناس"))
            .codeRow(QStringLiteral("Place"), 4, QStringLiteral("دفتر مركزي"))
            .codeRow(QStringLiteral("EducationDegree"), 2, QStringLiteral("ليسانس"))
            .employee({.code = 40, .name = QStringLiteral("علي"), .family = QStringLiteral("رضايي"), .job = QStringLiteral("كارشناس")});
        // Opens the window on code 40, the employee created just above.
        window = std::make_unique<EmployeeDTL>(folder.context(), 40);
        window->show();
        // Focus changes and key clicks only reach an active window. A failure here is only warned
        // about, so the focus comparisons that follow report it.
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the employee window did not become active");
    }
};

QString focusedName()
{
    // Returns an empty name when no widget has focus, so a comparison fails with a readable value
    // instead of dereferencing null.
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
        // Each row pairs a combo with the control that must take focus after Return. Degree moves
        // on to BirthDate, so the combos are not all next to each other in the window.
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
        // Return on a combo must move focus on rather than being consumed by the combo.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(focusedName(), next);
        // typing now goes to the next box, never over the combo's text
        const QString before = box->currentText();
        // Keys go to whatever has focus now, which should be the next control, not the combo.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
        QCOMPARE(box->currentText(), before);
    }

    // A typed text that is no entry of its list is refused, naming the box; never code 0.
    void unlistedComboTextRefused_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("boxName");
        // A job name typed into the group box is still unlisted for that box. The third column is
        // the label the refusal message must contain.
        QTest::newRow("job name in the group box") << "GroupCombo" << "كارشناس" << "گروه";
        QTest::newRow("job") << "JobCombo" << "مدير" << "سمت شغلي";
        QTest::newRow("place") << "PlaceCombo" << "انبار" << "محل اشتغال";
        QTest::newRow("degree") << "EducateCombo" << "دكترا" << "مدرك تحصيلي";
        QTest::newRow("sex") << "SexCombo" << "x" << "جنسيت";
    }

    void unlistedComboTextRefused()
    {
        QFETCH(QString, combo);
        QFETCH(QString, typed);
        QFETCH(QString, boxName);
        ShownEmployee shown;
        const EmployeeRecord before = *EmployeeRepository(shown.folder.base()).load(40);
        auto *box = shown.window->findChild<QComboBox *>(combo);
        box->setFocus();
        // Selecting all first makes the typed text replace the current entry instead of adding to
        // it.
        box->lineEdit()->selectAll();
        WindowSteps::typeKeys(box, typed);
        QCOMPARE(box->currentText(), typed);
        child<QPushButton>(*shown.window, "OkCmd")->click();

        QVERIFY(shown.window->isVisible());
        QVERIFY(shown.window->result() != QDialog::Accepted);
        QVERIFY(!shown.window->saved());
        QCOMPARE(shown.folder.messages.entries.size(), 1);
        QVERIFY2(shown.folder.messages.last().contains(boxName), qPrintable(shown.folder.messages.last()));
        // The record stored after the click equals the one read before typing, so a refusal writes
        // no field at all.
        QCOMPARE(*EmployeeRepository(shown.folder.base()).load(40), before);
        QCOMPARE(focusedName(), combo);   // back at the box, its text ready to be replaced
    }

    // Chosen entries, a name typed with Persian letters or a space after it, and the dash of
    // "nothing chosen" all go through, with the codes behind the names.
    void listedComboTextsSaved()
    {
        ShownEmployee shown;
        // Written with the other form of yeh and a trailing space, it must still resolve to group
        // 3.
        shown.window->findChild<QComboBox *>(QStringLiteral("GroupCombo"))->setEditText(QStringLiteral("رسمی "));
        // The dash means nothing chosen and is stored as place code 0.
        shown.window->findChild<QComboBox *>(QStringLiteral("PlaceCombo"))->setEditText(QStringLiteral("-"));
        shown.window->findChild<QComboBox *>(QStringLiteral("EducateCombo"))->setCurrentIndex(0);
        child<QPushButton>(*shown.window, "OkCmd")->click();
        QCOMPARE(shown.folder.messages.entries.size(), 0);
        QVERIFY(shown.window->saved());
        const EmployeeRecord stored = *EmployeeRepository(shown.folder.base()).load(40);
        QCOMPARE(stored.Staff_Code, 3);
        // Job code 8 comes from the job name the employee was created with, which this test does
        // not touch.
        QCOMPARE(stored.Job_Code, 8);
        QCOMPARE(stored.Place_Code, 0);
        // The chosen degree is stored by its name, not by a code.
        QCOMPARE(stored.Education_Degree, QStringLiteral("ليسانس"));
    }

    // A new employee's window opens in the name box with its "-" selected: typing replaces it.
    void newEmployeeStartsInTheNameBoxSelected()
    {
        TestDataFolder folder;
        TestOrganisation(folder.base()).staffGroup(3, QStringLiteral("رسمي"));
        EmployeeList list(folder.context());
        QString focused, selected;
        // The code dialog is answered with 501 in Text1 and OkCmd. The nested handler then takes
        // the EmployeeDTL window that opens for that code.
        WindowSteps::inNext(QStringLiteral("EmployeeCode"), {{QStringLiteral("Text1"), QStringLiteral("501")}}, QStringLiteral("OkCmd"), [&] {
            ModalDriver::onNextModal([&](QWidget *detail) {
                // Focus and selection are read before typing, because typing changes both.
                focused = detail->focusWidget() ? detail->focusWidget()->objectName() : QString();
                auto *name = child<QLineEdit>(*detail, "NameText");
                selected = name->selectedText();
                WindowSteps::typeKeys(name, QStringLiteral("علي"));
                child<QPushButton>(*detail, "OkCmd")->click();
            }, QStringLiteral("EmployeeDTL"));
        });
        // NewCmd starts the chain of modals handled above. Every check below runs after the chain
        // has returned.
        child<QPushButton>(list, "NewCmd")->click();
        QVERIFY(!ModalDriver::failed());
        QCOMPARE(focused, QStringLiteral("NameText"));
        QCOMPARE(selected, QStringLiteral("-"));
        // The typed name replaced the selected dash entirely.
        QCOMPARE(EmployeeRepository(folder.base()).load(501)->Name, QStringLiteral("علي"));
    }
};

DOLVIRA_TEST_CLASS(EmployeeKeysTest)

#include "EmployeeKeysTest.moc"
