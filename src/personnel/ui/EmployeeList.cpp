/*
 * Lays out the register grid over the list model's rows together with five command buttons. Each
 * command that changes rows runs inside RegisterGrid::changeRows, so the grid controls every row
 * change. The detail and new-code dialogs are modal and work on the selected or newly allotted
 * code. Searching reads the filter that Search_EMP leaves in the working state.
 */
#include "personnel/ui/EmployeeList.h"

#include "family/ui/ListCommandButton.h"
#include "family/ui/RegisterGrid.h"
#include "personnel/ui/EmployeeCode.h"
#include "personnel/ui/EmployeeDTL.h"
#include "personnel/SearchState.h"
#include "personnel/ui/Search_EMP.h"
#include "app/WorkingState.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

EmployeeList::EmployeeList(AppContext context, QWidget *parent)
    : QDialog(parent), m_context(context), m_model(context)
{
    setObjectName(QStringLiteral("EmployeeList"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral(" ليست كارمندان"));
    resize(900, 560);

    m_grid = new RegisterGrid(m_model.table(),
                              {QStringLiteral("نام خانوادگي"), QStringLiteral("شماره كارمندي"),
                               QStringLiteral("فقط كارمندان يافته شده در جستجو نمايش داده مي‌شوند"),
                               QStringLiteral("نمايش همه كارمندان")},
                              this);
    m_grid->fitColumnsToView();

    auto *buttons = new QHBoxLayout;
    QPushButton *newButton = listCommandButton(this, "NewCmd", QStringLiteral("كارمند جديد"));
    QPushButton *correct = listCommandButton(this, "CorrectCmd", QStringLiteral("نمايش و تصحيح"));
    QPushButton *remove = listCommandButton(this, "DeleteCMD", QStringLiteral("حذف كارمند"));
    QPushButton *find = listCommandButton(this, "Command1", QStringLiteral("جستجو"));
    QPushButton *exit = listCommandButton(this, "ExitCmd", QStringLiteral("خروج"));
    for (QPushButton *button : {newButton, correct, remove, find, exit})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    connect(newButton, &QPushButton::clicked, this, &EmployeeList::newEmployee);
    connect(correct, &QPushButton::clicked, this, &EmployeeList::showAndCorrect);
    connect(remove, &QPushButton::clicked, this, &EmployeeList::deleteEmployee);
    connect(find, &QPushButton::clicked, this, &EmployeeList::search);
    connect(m_grid, &RegisterGrid::clearRequested, this, &EmployeeList::clearFilter);
    connect(exit, &QPushButton::clicked, this, &EmployeeList::reject);
    connect(m_grid, &RegisterGrid::activated, this, &EmployeeList::showAndCorrect);

    // The grid's keys for new and show-and-correct call the same slots as the buttons.
    m_grid->setListKeys([this] { newEmployee(); }, [this] { showAndCorrect(); });

    m_grid->changeRows([this] { m_model.open(); });
    // The narrowed notice shows when the list as opened already carries a search filter.
    m_grid->showNarrowed(!m_model.filter().isEmpty());
}

EmployeeList::~EmployeeList()
{
    // the grid reads the rows of m_model, which go before QDialog hides its children
    delete m_grid;
}

void EmployeeList::showAndCorrect()
{
    const std::optional<int32_t> code = m_model.selectedCode();
    if (!code)
        return;
    EmployeeDTL detail(m_context, *code, this);
    detail.exec();
    // Only a saved employee has its row reread and repainted; the grid then shows the current row
    // either way.
    if (detail.saved()) {
        m_model.refreshCurrent();
        m_grid->currentRowChanged();
    }
    m_grid->showCurrent();
}

void EmployeeList::newEmployee()
{
    const std::optional<int32_t> code = EmployeeCode::allot(m_context, this);
    if (!code)
        return;
    // The new row is appended before the detail window opens on the selected row, and the list is
    // sorted again only after that window closes.
    m_grid->changeRows([this, &code] { m_model.appendCreated(*code); });
    showAndCorrect();
    m_grid->changeRows([this] { m_model.resort(); });
}

void EmployeeList::deleteEmployee()
{
    // the question is asked inside the reset: the rows stay as they are until the clerk answers
    m_grid->changeRows([this] { m_model.deleteSelected(); });
}

void EmployeeList::search()
{
    Search_EMP window(m_context, this);
    window.exec();
    // The list is reloaded with whatever filter the search window left in the working state,
    // whether or not that filter was confirmed.
    m_grid->changeRows([this] { m_model.load(m_context.state.SearchConditionFilter); });
    m_grid->showNarrowed(!m_model.filter().isEmpty());
}

void EmployeeList::clearFilter()
{
    // Clearing the working state as well keeps its filter and text in step with the list, which is
    // now unfiltered.
    SearchState::clear(m_context.state);
    m_grid->changeRows([this] { m_model.load(SearchFilter()); });
    m_grid->showNarrowed(false);
    m_grid->view()->setFocus();
}
