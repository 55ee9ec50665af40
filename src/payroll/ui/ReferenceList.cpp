/*
 * Builds the reference-list dialog: a strip of five text-only commands above a grid over the
 * model's table. Each command that acts on one employee first asks the model for the selected code
 * and does nothing without one. After a window that may have saved, only the current row is read
 * again. Loading, searching, clearing and adding an employee replace the rows inside the grid's
 * changeRows. The list starts with an empty SearchFilter and is narrowed only through the search
 * window.
 */
#include "payroll/ui/ReferenceList.h"

#include "app/WorkingState.h"
#include "family/ui/RegisterGrid.h"
#include "payroll/ui/BaseVarPerson.h"
#include "personnel/SearchState.h"
#include "personnel/ui/DecreeIssue.h"
#include "personnel/ui/EmployeeCode.h"
#include "personnel/ui/EmployeeDTL.h"
#include "personnel/ui/Search_REF.h"

#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Adds one command whose tip serves as both its text and its tooltip. The tool button made for the
// action gets the object name and a NoFocus policy, so clicking it leaves keyboard focus where it
// was.
void addCommand(QToolBar *strip, const char *name, const char *tip, const std::function<void()> &action)
{
    QAction *command = strip->addAction(QString::fromUtf8(tip));
    command->setToolTip(QString::fromUtf8(tip));
    // The strip is the context object, so the connection ends when the strip is destroyed.
    QObject::connect(command, &QAction::triggered, strip, action);
    auto *button = qobject_cast<QToolButton *>(strip->widgetForAction(command));
    button->setObjectName(QString::fromUtf8(name));
    button->setFocusPolicy(Qt::NoFocus);
    // a framed button, so a clerk sees a command and not a caption
    button->setAutoRaise(false);
}

} // namespace

ReferenceList::ReferenceList(AppContext context, QWidget *parent)
    : QDialog(parent), m_context(context), m_model(context)
{
    setObjectName(QStringLiteral("ReferenceList"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral(" ليست مرجع"));
    resize(1100, 600);

    auto *strip = new QToolBar(this);
    strip->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addCommand(strip, "CorrectCmd", "نمايش و تصحيح", [this] { showAndCorrect(); });
    addCommand(strip, "Command1", "صدور حكم", [this] { issueDecree(); });
    addCommand(strip, "Command2", "جستجو", [this] { search(); });
    addCommand(strip, "cmdBaseVar", "تعيين  پيش فرض متغيرهاي پايه", [this] { baseVariables(); });
    addCommand(strip, "ExitCmd", "خروج", [this] { reject(); });

    m_grid = new RegisterGrid(m_model.table(),
                              {QStringLiteral("نام خانوادگي"), QStringLiteral("شماره كارمندي"),
                               QStringLiteral("فقط كارمندان يافته شده در جستجو نمايش داده مي‌شوند"),
                               QStringLiteral("نمايش همه كارمندان")},
                              this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(strip);
    layout->addWidget(m_grid);

    connect(m_grid, &RegisterGrid::clearRequested, this, &ReferenceList::clearFilter);
    connect(m_grid, &RegisterGrid::activated, this, &ReferenceList::showAndCorrect);
    m_grid->setListKeys([this] { newEmployee(); }, [this] { showAndCorrect(); });

    // The first load uses an empty filter rather than the state's search condition.
    m_grid->changeRows([this] { m_model.load(SearchFilter()); });
}

ReferenceList::~ReferenceList()
{
    // the grid reads the rows of m_model, which go before QDialog hides its children
    delete m_grid;
}

// The model refreshes its current row. The grid is then told that row changed and is brought back
// to it, without reloading the list.
void ReferenceList::rereadCurrent()
{
    m_model.refreshCurrent();
    m_grid->currentRowChanged();
    m_grid->showCurrent();
}

void ReferenceList::showAndCorrect()
{
    const std::optional<int32_t> code = m_model.selectedCode();
    if (!code)
        return;
    EmployeeDTL detail(m_context, *code, this);
    detail.exec();
    // Only a save in the detail window rereads the row; closing without saving leaves it as it
    // was.
    if (detail.saved())
        rereadCurrent();
}

void ReferenceList::newEmployee()
{
    const std::optional<int32_t> code = EmployeeCode::allot(m_context, this);
    if (!code)
        return;
    // The new code is appended to the model as a row change. showAndCorrect then opens whichever
    // row the model reports as selected.
    m_grid->changeRows([this, &code] { m_model.appendCreated(*code); });
    showAndCorrect();
}

void ReferenceList::issueDecree()
{
    const std::optional<int32_t> code = m_model.selectedCode();
    if (!code)
        return;
    // The qualified name calls the free issueDecree, not this member. A true result means a decree
    // was issued, so the row is read again.
    if (::issueDecree(m_context, *code, this))
        rereadCurrent();
}

void ReferenceList::search()
{
    Search_REF window(m_context, this);
    window.exec();
    // Reloads with the search window's condition however that window closed, and marks the grid as
    // narrowed only when that condition is not empty.
    m_grid->changeRows([this] { m_model.load(m_context.state.SearchConditionFilter); });
    m_grid->showNarrowed(!m_model.filter().isEmpty());
}

void ReferenceList::baseVariables()
{
    const std::optional<int32_t> code = m_model.selectedCode();
    if (!code)
        return;
    BaseVarPerson window(m_context, *code, this);
    // Only an accepted window rereads the row.
    if (window.exec() == QDialog::Accepted)
        rereadCurrent();
}

void ReferenceList::clearFilter()
{
    // The state's search condition is cleared too, so it no longer applies anywhere it is read
    // later.
    SearchState::clear(m_context.state);
    m_grid->changeRows([this] { m_model.load(SearchFilter()); });
    m_grid->showNarrowed(false);
    m_grid->view()->setFocus();
}
