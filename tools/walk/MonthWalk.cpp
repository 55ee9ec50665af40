/*
 * Drives the main window through a month's work, one step after another. Each step triggers a menu
 * action by object name, waits through ModalDriver for the modal window it opens, works the
 * window's controls, takes pictures with ScreenLog, and then checks the stored data. m_step names
 * the current step, so pictures and failures are filed under it. A 100 ms timer (watchMessages)
 * answers message and question windows and closes any window left stuck. Later steps depend on
 * what earlier ones stored: correction and deleteLastList need the list that newList makes.
 */
#include "walk/MonthWalk.h"

#include "backup/BackupItem.h"
#include "demo/DemoDataFolder.h"
#include "loans/LoanGrantRepository.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthFile.h"
#include "payroll/MonthListStore.h"
#include "personnel/EmployeeRepository.h"
#include "storage/DataLink.h"
#include "storage/RefListRow.h"
#include "storage/StorageError.h"
#include "support/ModalDriver.h"
#include "support/WindowSteps.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace WindowSteps;

namespace {

// How long a message or question stays on screen before the walk answers it, and how long
// any other window may stay open with nobody driving it.
constexpr int MessageMs = 1200;
// Any other modal window still on top after 45 seconds is pictured, logged as a failure and
// closed, so the blocked command can return and the walk goes on.
constexpr int StuckMs = 45000;
// The limit given to every ModalDriver watch; settle stops waiting as soon as the driver reports a
// failure.
constexpr int OpenTimeoutMs = 20000;

// A dialog is rejected so its exec returns as cancelled; any other window is closed.
void closeWindow(QWidget *window)
{
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->reject();
    else
        window->close();
}

// The row of a list whose cells hold text in some column; -1 when none does.
int rowWith(QAbstractItemView *view, const QString &text)
{
    // A missing view or model gives -1, so callers report the row as absent.
    if (!view || !view->model())
        return -1;
    const QAbstractItemModel *model = view->model();
    // Every cell is compared after trimming, because the code sought can sit in any column. A cell
    // holding " 12 " matches "12", and the first matching row wins.
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->index(row, column).data().toString().trimmed() == text)
                return row;
    return -1;
}

bool chooseRow(QWidget *window, const QString &list, const QString &text)
{
    auto *view = control<QAbstractItemView>(window, list);
    const int row = rowWith(view, text);
    if (row < 0)
        return false;
    // The callers click CorrectCmd with this row current.
    view->setCurrentIndex(view->model()->index(row, 0));
    return true;
}

// The first employee's row of the last list; empty when the list cannot be read.
std::optional<RefListRow> lastListRow(DataLink &data, int32_t code)
{
    // A storage error or a missing month file gives an empty result, so correction's check fails
    // instead of throwing. When several rows carry the code, the callback keeps overwriting found,
    // so the row seen last is returned.
    try {
        std::optional<MonthFile> file = MonthFile::openLast(data, Database::Mode::ReadOnly);
        if (!file)
            return std::nullopt;
        std::optional<RefListRow> found;
        MonthListStore(file->file()).forEachRow([&](const RefListRow &row) {
            if (row.HandyCode == code)
                found = row;
        });
        return found;
    } catch (const StorageError &) {
        return std::nullopt;
    }
}

QString listName(const std::optional<ListEntry> &list)
{
    // A list with Year 7 and Month 3 gives "7/3", and no list gives "none"; restore compares these
    // strings, so two missing lists count as equal.
    return list ? QStringLiteral("%1/%2").arg(list->Year).arg(list->Month) : QStringLiteral("none");
}

} // namespace

// The PDFs and transfer files go to the "files" folder under the log's output folder.
MonthWalk::MonthWalk(AppContext context, QWidget &mainWindow, ScreenLog &log)
    : m_context(context), m_main(mainWindow), m_log(log), m_files(QDir(log.outDir()).filePath(QStringLiteral("files")))
{
    // The timer only fires while an event loop runs, which includes the exec loops of the windows
    // the steps open.
    m_watch.setInterval(100);
    QObject::connect(&m_watch, &QTimer::timeout, [this] { watchMessages(); });
}

bool MonthWalk::run()
{
    QDir().mkpath(m_files);
    // The watch is started before the first command so that a message raised in any step gets
    // answered.
    m_watch.start();
    m_step = QStringLiteral("main");
    m_log.shoot(QStringLiteral("main"), &m_main);
    // each step goes on from what the earlier ones left; a failed one is logged and the walk goes on
    organisation();
    codeTables();
    groupColumns();
    formula();
    employee();
    decree();
    loanGrant();
    definition(QStringLiteral("report-definition"), "ReportDefine", QStringLiteral("ReportDefList"), QStringLiteral("ReportDefinition"));
    definition(QStringLiteral("payslip-definition"), "FishM", QStringLiteral("FishDefList"), QStringLiteral("FishDefinition"));
    const bool listMade = newList();
    referenceList();
    // correction edits the list that newList just made, so it runs only when that list exists.
    if (listMade)
        correction();
    print(QStringLiteral("report"), "PrintReportM", QStringLiteral("PrintRptFRM"), QStringLiteral("report.pdf"));
    print(QStringLiteral("payslips"), "PrintFishM", QStringLiteral("FishRptFRM"), QStringLiteral("payslips.pdf"));
    transfer(QStringLiteral("bank"), DemoDataFolder::BankMelliStructure, QStringLiteral("bank"));
    transfer(QStringLiteral("insurance"), DemoDataFolder::InsuranceStructure, QStringLiteral("insurance"));
    // restore expects the base it brings back to name the same last list, so it runs after backup
    // has copied the base as it stands after newList.
    backup();
    restore();
    // Only the list this walk added is removed, so a data folder's own lists are left in place.
    if (listMade)
        deleteLastList();
    m_watch.stop();
    m_step = QStringLiteral("end");
    m_log.shoot(QStringLiteral("end"), &m_main);
    // This also counts the failures that watchMessages logs for stuck windows.
    return m_log.failures().isEmpty();
}

bool MonthWalk::command(const QString &step, const char *action, const QString &window, const Work &work)
{
    // A missing or disabled action fails the step without opening anything, and the walk goes on
    // to the next step.
    auto *command = m_main.findChild<QAction *>(QString::fromLatin1(action));
    if (!command || !command->isEnabled()) {
        m_log.fail(QStringLiteral("%1: the command %2 is missing or disabled").arg(step, QString::fromLatin1(action)));
        return false;
    }
    return inWindow(step, window, [command] { command->trigger(); }, work);
}

std::shared_ptr<MonthWalk::Expected> MonthWalk::expect(const QString &step, const QString &window, const Work &work)
{
    // The flags are shared with the callback that ModalDriver keeps, so settle can still read them
    // after expect returns. resetFailure clears an earlier watch's failure so that settle does not
    // mistake it for this one.
    auto expected = std::make_shared<Expected>();
    ModalDriver::resetFailure();
    ModalDriver::onNextModal(
        [this, expected, step, work](QWidget *shown) {
            expected->opened = true;
            // m_step is switched to the inner step while work runs, so messages raised inside are
            // filed under it, and it is put back afterwards.
            const QString outer = m_step;
            m_step = step;
            // work may close and destroy the window, so it is held by a QPointer and checked
            // before it is closed.
            QPointer<QWidget> guarded = shown;
            m_log.shoot(step, shown);
            expected->done = work(shown);
            // a step that left its window open closes it, so the command returns
            if (guarded && guarded->isVisible()) {
                // The window's ExitCmd button is tried first; when there is no such button, or the
                // window stays visible, it is closed directly.
                if (!click(guarded, QStringLiteral("ExitCmd")) || (guarded && guarded->isVisible()))
                    closeWindow(guarded);
            }
            m_step = outer;
        },
        window, OpenTimeoutMs);
    return expected;
}

bool MonthWalk::settle(const QString &step, const QString &window, const Expected &expected)
{
    // a watch still waiting for its window runs out first, so it cannot take a later one
    while (!expected.opened && !ModalDriver::failed())
        QTest::qWait(50);
    // When the driver gave up first, the window never opened, and the failure is logged under this
    // step.
    if (!expected.opened) {
        m_log.fail(QStringLiteral("%1: the window %2 did not open").arg(step, window));
        return false;
    }
    // The window opened but work returned false: a failure is logged, and false is returned.
    if (!expected.done)
        m_log.fail(QStringLiteral("%1: the work in %2 did not complete").arg(step, window));
    return expected.done;
}

bool MonthWalk::inWindow(const QString &step, const QString &window, const std::function<void()> &open, const Work &work)
{
    // messages that come after the window has closed still belong to this step
    const QString outer = m_step;
    m_step = step;
    // The watch has to be armed before open runs, because open blocks in the new window's exec
    // loop until the callback closes it.
    const std::shared_ptr<Expected> expected = expect(step, window, work);
    open();
    const bool done = settle(step, window, *expected);
    m_step = outer;
    return done;
}

void MonthWalk::answerFileDialog(const QString &path)
{
    // The next modal window of any name is taken. One that is not a file dialog is closed without
    // choosing anything, so the command that opened it returns. It must be armed before the action
    // that opens the dialog is triggered.
    ModalDriver::onNextModal(
        [this, path](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            if (!dialog) {
                closeWindow(window);
                return;
            }
            // typed again after the shot: accepting what the dialog held once events had run
            // (its folder loaded meanwhile) saved nothing
            dialog->selectFile(path);
            m_log.shoot(m_step + QStringLiteral("-file-dialog"), dialog);
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();   // the dialog's own accept checks the path
        },
        {}, OpenTimeoutMs);
}

bool MonthWalk::check(bool condition, const QString &what)
{
    // The message is logged under the current step, as in "loans: grant 5 was not stored". The
    // condition is returned so callers can chain it.
    if (!condition)
        m_log.fail(QStringLiteral("%1: %2").arg(m_step, what));
    return condition;
}

void MonthWalk::watchMessages()
{
    QWidget *top = QApplication::activeModalWidget();
    // A new top window restarts the clock, so a window is only handled once it has stayed on top
    // for MessageMs. A message shown at one tick is answered at the first tick at least 1.2
    // seconds later.
    if (top != m_watched.data()) {
        m_watched = top;
        m_watchedFor.restart();
        return;
    }
    if (!top || m_watchedFor.elapsed() < MessageMs)
        return;
    const QString name = top->objectName();
    if (name == QLatin1String("MessageFrm") || name == QLatin1String("YesNoFrm")) {
        const bool question = name == QLatin1String("YesNoFrm");
        m_watched = nullptr;   // answered once, even while the shot below lets events run
        QPointer<QWidget> guarded = top;
        m_log.shoot(m_step + (question ? QStringLiteral("-question") : QStringLiteral("-message")), top);
        if (!guarded || !guarded->isVisible())
            return;   // a timed message that closed itself
        // A yes clicks OkCmd and a no clicks Command1. m_answerYes is true only while restore
        // runs.
        if (question) {
            m_log.note(QStringLiteral("question answered %1").arg(m_answerYes ? QStringLiteral("yes") : QStringLiteral("no")));
            click(guarded, m_answerYes ? QStringLiteral("OkCmd") : QStringLiteral("Command1"));
        } else {
            click(guarded, QStringLiteral("OkCmd"));
        }
        return;
    }
    // Windows other than messages are driven by the steps, so they count as stuck only after
    // StuckMs.
    if (m_watchedFor.elapsed() > StuckMs) {
        m_watched = nullptr;
        QPointer<QWidget> guarded = top;
        m_log.shoot(m_step + QStringLiteral("-stuck"), top);
        m_log.fail(QStringLiteral("%1: the window %2 stayed open with nobody driving it; closed").arg(m_step, name));
        if (guarded)
            closeWindow(guarded);
    }
}

bool MonthWalk::organisation()
{
    // Only checks that the department window opens; it is then closed through ExitCmd.
    return command(QStringLiteral("organisation"), "DepartInfoM", QStringLiteral("Department"), [](QWidget *) { return true; });
}

bool MonthWalk::codeTables()
{
    // The group detail is opened from inside the list's work, so it is closed before the list
    // window is left. An empty list fails here without opening it.
    const bool groups = command(QStringLiteral("staff-groups"), "StaffGroup_M", QStringLiteral("StaffGroupsFRM"), [this](QWidget *list) {
        auto *view = control<QAbstractItemView>(list, QStringLiteral("MSFG1"));
        if (!check(view && view->model() && view->model()->rowCount() > 0, QStringLiteral("the group list is empty")))
            return false;
        view->setCurrentIndex(view->model()->index(0, 0));
        return inWindow(QStringLiteral("staff-group"), QStringLiteral("StaffGroupDtlInfo"),
                        [list] { click(list, QStringLiteral("CorrectCmd")); }, [](QWidget *) { return true; });
    });
    const bool jobs = command(QStringLiteral("jobs"), "JobM", QStringLiteral("JobsFRM"), [](QWidget *) { return true; });
    return groups && jobs;
}

bool MonthWalk::groupColumns()
{
    return command(QStringLiteral("group-columns"), "CalculateWayM", QStringLiteral("GTRDtlInfo"), [this](QWidget *window) {
        auto *groups = control<QComboBox>(window, QStringLiteral("GroupCombo"));
        if (!check(groups && groups->count() > 0, QStringLiteral("no group to choose")))
            return false;
        groups->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which QComboBox sends only on user choice, so
        // the signal is emitted by hand to make the window load the group's columns.
        emit groups->activated(0);
        m_log.shoot(QStringLiteral("group-columns-listed"), window);
        auto *columns = window->findChild<QAbstractItemView *>();
        return check(columns && columns->model() && columns->model()->rowCount() > 0, QStringLiteral("the group shows no columns"));
    });
}

bool MonthWalk::formula()
{
    return command(QStringLiteral("formula"), "Formul_M", QStringLiteral("Formul_Define"), [this](QWidget *window) {
        auto *formulas = control<QComboBox>(window, QStringLiteral("FormulCombo"));
        // MatchStartsWith lets the combo text carry more after the formula name. A missing combo
        // gives -1, and the step fails.
        const int index = formulas ? formulas->findText(DemoDataFolder::formulaName(), Qt::MatchStartsWith) : -1;
        if (!check(index >= 0, QStringLiteral("the demo formula is not offered")))
            return false;
        formulas->setCurrentIndex(index);
        // activated is emitted by hand, as for the group columns, so the formula's text is loaded
        // into Text1.
        emit formulas->activated(index);
        m_log.shoot(QStringLiteral("formula-chosen"), window);
        auto *text = control<QPlainTextEdit>(window, QStringLiteral("Text1"));
        return check(text && !text->toPlainText().trimmed().isEmpty(), QStringLiteral("the chosen formula shows no text"));
    });
}

bool MonthWalk::employee()
{
    // The code as text is matched against the trimmed cells of the employee list.
    const QString code = QString::number(DemoDataFolder::PhotographedEmployee);
    return command(QStringLiteral("employees"), "Personel_M", QStringLiteral("EmployeeList"), [this, code](QWidget *list) {
        if (!check(chooseRow(list, QStringLiteral("MSFG1"), code),
                   QStringLiteral("employee %1 is not in the list").arg(code)))
            return false;
        return inWindow(QStringLiteral("employee"), QStringLiteral("EmployeeDTL"), [list] { click(list, QStringLiteral("CorrectCmd")); },
                        [this](QWidget *detail) {
                            auto *photo = control<QLabel>(detail, QStringLiteral("FPic"));
                            // The detail must already show the employee's photograph before the
                            // two photograph windows are tried.
                            if (!check(photo && !photo->pixmap().isNull(), QStringLiteral("the photograph is not shown")))
                                return false;
                            // A double click on the photograph opens the chooser and Ctrl+Z opens
                            // the enlarged picture. Each is closed before the next is opened, and
                            // both are run even when the first fails.
                            const bool chooser = inWindow(QStringLiteral("photograph-chooser"), QStringLiteral("SelectPic"),
                                                          [photo] { QTest::mouseDClick(photo, Qt::LeftButton); },
                                                          [](QWidget *) { return true; });
                            const bool enlarged = inWindow(QStringLiteral("photograph-enlarged"), QStringLiteral("OnePic"),
                                                           [photo] { QTest::keyClick(photo, Qt::Key_Z, Qt::ControlModifier); },
                                                           [](QWidget *) { return true; });
                            return chooser && enlarged;
                        });
    });
}

bool MonthWalk::decree()
{
    return command(QStringLiteral("decree"), "SetupJobM", QStringLiteral("JobRecord"), [this](QWidget *window) {
        auto *number = control<QLineEdit>(window, QStringLiteral("Text1"));
        if (!check(number != nullptr, QStringLiteral("no decree number box")))
            return false;
        number->setText(QString::number(DemoDataFolder::FirstDecree));
        // Return makes the window load the decree with the typed number; the check below reads the
        // employee code it shows.
        QTest::keyClick(number, Qt::Key_Return);
        m_log.shoot(QStringLiteral("decree-shown"), window);
        return check(control<QLineEdit>(window, QStringLiteral("CodeText"))->text().trimmed()
                         == QString::number(DemoDataFolder::PhotographedEmployee),
                     QStringLiteral("the first decree does not show its employee"));
    });
}

bool MonthWalk::loanGrant()
{
    const int32_t person = DemoDataFolder::PhotographedEmployee + 3;
    int number = 0;
    const bool ran = command(QStringLiteral("loans"), "SetVam_SaveM", QStringLiteral("VamList"), [&](QWidget *list) {
        // the grant window opens once the number dialog has closed, from the same command
        const std::shared_ptr<Expected> grant = expect(QStringLiteral("loan-grant"), QStringLiteral("VamDetail"), [&](QWidget *detail) {
            auto *code = control<QLineEdit>(detail, QStringLiteral("CodeText"));
            // Return after the code is typed, so the window takes up the employee before the title
            // and amounts are filled.
            code->setText(QString::number(person));
            code->setFocus();
            QTest::keyClick(code, Qt::Key_Return);
            control<QComboBox>(detail, QStringLiteral("TitleCombo"))->setCurrentIndex(0);
            type(detail, QStringLiteral("BT"), QStringLiteral("50000000"));
            type(detail, QStringLiteral("ST"), QStringLiteral("5000000"));
            type(detail, QStringLiteral("RT"), QStringLiteral("50000000"));
            m_log.shoot(QStringLiteral("loan-grant-filled"), detail);
            click(detail, QStringLiteral("OkCmd"));
            return true;
        });
        const bool numbered = inWindow(QStringLiteral("loan-number"), QStringLiteral("VamCode"), [list] { click(list, QStringLiteral("NewCmd")); },
                                       [&](QWidget *dialog) {
                                           // The number offered in the dialog is read before
                                           // OkCmd, and the stored grant is later looked up by it.
                                           number = control<QLineEdit>(dialog, QStringLiteral("Text1"))->text().toInt();
                                           click(dialog, QStringLiteral("OkCmd"));
                                           return true;
                                       });
        const bool granted = settle(QStringLiteral("loan-grant"), QStringLiteral("VamDetail"), *grant);
        m_log.shoot(QStringLiteral("loans-after"), list);
        return numbered && granted;
    });
    if (!ran)
        return false;
    // command has put m_step back, so it is set again to file the check under "loans".
    m_step = QStringLiteral("loans");
    const std::optional<LoanGrant> stored = LoanGrantRepository(m_context.data.base()).load(number);
    // All three must hold: a positive number read from the dialog, a grant stored under it, and
    // the right employee on it.
    return check(number > 0 && stored && stored->EmployeeCode == person, QStringLiteral("grant %1 was not stored").arg(number));
}

bool MonthWalk::definition(const QString &step, const char *action, const QString &list, const QString &window)
{
    // The list step takes an "s" ending, so "report-definition" opens "report-definitions" and
    // then its first definition through CorrectCmd.
    return command(step + QStringLiteral("s"), action, list, [&](QWidget *shown) {
        auto *view = control<QAbstractItemView>(shown, QStringLiteral("MSFG1"));
        if (!check(view && view->model() && view->model()->rowCount() > 0, QStringLiteral("no definition to open")))
            return false;
        view->setCurrentIndex(view->model()->index(0, 0));
        return inWindow(step, window, [shown] { click(shown, QStringLiteral("CorrectCmd")); }, [](QWidget *) { return true; });
    });
}

bool MonthWalk::newList()
{
    const std::optional<ListEntry> before = HistoryStore::last(m_context.data.base());
    int year = 0, month = 0;
    const bool ran = command(QStringLiteral("new-list"), "CreateListM", QStringLiteral("NewList"), [&](QWidget *window) {
        // The year and month the window proposes are read before OkCmd. With YT "7" and MT "3",
        // the last list afterwards must be 7/3.
        year = control<QLineEdit>(window, QStringLiteral("YT"))->text().toInt();
        month = control<QLineEdit>(window, QStringLiteral("MT"))->text().toInt();
        click(window, QStringLiteral("OkCmd"));
        return true;
    });
    m_step = QStringLiteral("new-list");
    const std::optional<ListEntry> after = HistoryStore::last(m_context.data.base());
    m_log.note(QStringLiteral("lists: %1 before, %2 after").arg(listName(before), listName(after)));
    // With &&, a command that already failed adds no second failure to the log.
    return ran && check(after && after->Year == year && after->Month == month, QStringLiteral("the list %1/%2 was not created").arg(year).arg(month));
}

bool MonthWalk::referenceList()
{
    return command(QStringLiteral("reference-list"), "RefList_M", QStringLiteral("ReferenceList"), [this](QWidget *window) {
        auto *grid = window->findChild<QAbstractItemView *>();
        // Only checks that the reference list shows at least one row.
        return check(grid && grid->model() && grid->model()->rowCount() > 0, QStringLiteral("the reference list is empty"));
    });
}

bool MonthWalk::correction()
{
    const int32_t person = DemoDataFolder::PhotographedEmployee;
    // The employee's row in the last month file is read before the edit and compared with the row
    // read after it.
    const std::optional<RefListRow> before = lastListRow(m_context.data, person);
    const bool ran = command(QStringLiteral("monthly-list"), "CorrectListM", QStringLiteral("MonthListfrm"), [&](QWidget *list) {
        if (!check(chooseRow(list, QStringLiteral("MSFG1"), QString::number(person)), QStringLiteral("employee %1 is not in the list").arg(person)))
            return false;
        return inWindow(QStringLiteral("correction"), QStringLiteral("MonthDTLPerson"), [list] { click(list, QStringLiteral("CorrectCmd")); },
                        [&](QWidget *detail) {
                            auto *first = control<QLineEdit>(detail, QStringLiteral("Text2_0"));
                            if (!check(first && first->isVisible(), QStringLiteral("no monthly variable box")))
                                return false;
                            // Toggling between 29 and 28 always changes the value: 29 becomes 28,
                            // and anything else becomes 29.
                            first->setText(first->text().trimmed() == QLatin1String("29") ? QStringLiteral("28") : QStringLiteral("29"));
                            m_log.shoot(QStringLiteral("correction-typed"), detail);
                            click(detail, QStringLiteral("OkCmd"));
                            return true;
                        });
    });
    m_step = QStringLiteral("correction");
    const std::optional<RefListRow> after = lastListRow(m_context.data, person);
    // Only checks that the row's columns differ from before; a missing row on either side fails
    // the check.
    return ran && check(before && after && before->columns != after->columns, QStringLiteral("the corrected value was not stored"));
}

bool MonthWalk::print(const QString &step, const char *action, const QString &window, const QString &pdf)
{
    const QString path = QDir(m_files).filePath(pdf);
    const bool ran = command(step, action, window, [&](QWidget *print) {
        click(print, QStringLiteral("Command4"));   // every employee to the print list
        m_log.shoot(step + QStringLiteral("-chosen"), print);
        // The preview opens from PRNCmd inside the print window's work, so it is closed before the
        // print window is.
        return inWindow(step + QStringLiteral("-preview"), QStringLiteral("ReportPreview"), [print] { click(print, QStringLiteral("PRNCmd")); },
                        [&](QWidget *preview) {
                            auto *save = preview->findChild<QAction *>(QStringLiteral("SavePdfCmd"));
                            if (!check(save != nullptr, QStringLiteral("the preview has no PDF command")))
                                return false;
                            // The file dialog that the save command opens is modal, so the answer
                            // has to be armed before the trigger.
                            answerFileDialog(path);
                            save->trigger();
                            return true;
                        });
    });
    m_step = step;
    // QFileInfo gives size 0 for a missing file, so this checks that the PDF exists and is not
    // empty.
    return ran && check(QFileInfo(path).size() > 0, QStringLiteral("no PDF was written to %1").arg(path));
}

bool MonthWalk::transfer(const QString &step, int structure, const QString &folder)
{
    // Each transfer gets its own folder, so one transfer's files cannot satisfy the other's check.
    const QString out = QDir(m_files).filePath(folder);
    QDir().mkpath(out);
    const bool ran = command(step, "DiskBankM", QStringLiteral("DiskBank"), [&](QWidget *window) {
        auto *structures = control<QComboBox>(window, QStringLiteral("BankCombo"));
        // The structure number is looked up in the combo's item data, not its text; a missing
        // combo gives -1.
        const int index = structures ? structures->findData(structure) : -1;
        if (!check(index >= 0, QStringLiteral("structure %1 is not offered").arg(structure)))
            return false;
        structures->setCurrentIndex(index);
        click(window, QStringLiteral("Command4"));
        type(window, QStringLiteral("Dir1"), out);
        m_log.shoot(step + QStringLiteral("-chosen"), window);
        return inWindow(step + QStringLiteral("-format"), QString(), [window] { click(window, QStringLiteral("PRNCmd")); },
                        [](QWidget *format) {
                            click(format, QStringLiteral("OkCmd"));
                            return true;
                        });
    });
    m_step = step;
    // The check passes when at least one file appears in the transfer's folder.
    return ran && check(!QDir(out).entryList(QDir::Files).isEmpty(), QStringLiteral("no file was written to %1").arg(out));
}

bool MonthWalk::backup()
{
    const QString copy = BackupItem::base().hardDiskCopy(m_context.data.paths());
    // When there is no copy yet, the time is invalid and only a non-empty copy is required.
    // Otherwise the copy must also be newer than before.
    const QDateTime before = QFileInfo(copy).lastModified();
    const bool ran = command(QStringLiteral("backup"), "BackupM", QStringLiteral("BackupDbf"), [](QWidget *window) {
        click(window, QStringLiteral("OkCmd"));
        return true;
    });
    m_step = QStringLiteral("backup");
    const QFileInfo after(copy);
    return ran && check(after.size() > 0 && (!before.isValid() || after.lastModified() > before), QStringLiteral("the base was not backed up"));
}

bool MonthWalk::restore()
{
    const std::optional<ListEntry> before = HistoryStore::last(m_context.data.base());
    // Only the restore question is answered yes; m_answerYes is reset right after, so every later
    // question is answered no.
    m_answerYes = true;
    const bool ran = command(QStringLiteral("restore"), "RestoreM", QStringLiteral("Restore"), [](QWidget *window) {
        click(window, QStringLiteral("OkCmd"));
        return true;
    });
    m_answerYes = false;
    m_step = QStringLiteral("restore");
    const std::optional<ListEntry> after = HistoryStore::last(m_context.data.base());
    // Both sides are compared as listName strings, so "none" against "none" also passes.
    return ran && check(listName(before) == listName(after), QStringLiteral("the restored base names the lists %1, not %2").arg(listName(after), listName(before)));
}

bool MonthWalk::deleteLastList()
{
    const std::optional<ListEntry> before = HistoryStore::last(m_context.data.base());
    // The command opens the question window itself, and the step answers it yes through OkCmd.
    const bool ran = command(QStringLiteral("delete-last-list"), "DeleteListM", QStringLiteral("YesNoFrm"), [](QWidget *question) {
        click(question, QStringLiteral("OkCmd"));
        return true;
    });
    m_step = QStringLiteral("delete-last-list");
    const std::optional<ListEntry> after = HistoryStore::last(m_context.data.base());
    m_log.note(QStringLiteral("lists: %1 before, %2 after").arg(listName(before), listName(after)));
    // The check passes when no list is left, or when the last list is earlier than the one that
    // was removed.
    return ran && check(before && (!after || after->isBefore(before->Year, before->Month)), QStringLiteral("the last list %1 is still there").arg(listName(before)));
}
