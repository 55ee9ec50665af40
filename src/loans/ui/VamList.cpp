/*
 * Keeps the register of granted loans and savings in a RegisterGrid that shows the rows of a
 * LoanGrantList. Every change to the list's rows goes through the grid's changeRows, so the grid
 * is told around the change. Listing with a search filter narrows the rows and turns off new and
 * delete until the filter is cleared. New, show-and-correct and delete each open their own dialogs
 * and then reload or settle the affected row.
 */
#include "loans/ui/VamList.h"

#include "app/WorkingState.h"
#include "family/ui/ListCommandButton.h"
#include "family/ui/RegisterGrid.h"
#include "loans/ui/VamCode.h"
#include "loans/ui/VamDetail.h"
#include "personnel/SearchState.h"
#include "personnel/ui/Search_VAM.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

VamList::VamList(AppContext context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_list(context)
{
    setObjectName(QStringLiteral("VamList"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral(" ليست وام ها و پس اندازها"));
    resize(960, 560);

    m_grid = new RegisterGrid(m_list.table(),
                              {QStringLiteral("نام خانوادگي"), QStringLiteral("شماره وام - پس انداز"),
                               QStringLiteral("فقط وام ها و پس اندازهاي يافته شده در جستجو نمايش داده مي‌شوند"),
                               QStringLiteral("نمايش همه وام ها و پس اندازها")},
                              this);
    m_new = listCommandButton(this, "NewCmd", QStringLiteral("جديد"), QStringLiteral("تخصيص وام يا پس انداز جديد"));
    QPushButton *correct = listCommandButton(this, "CorrectCmd", QStringLiteral("نمايش و تصحيح"), QStringLiteral("نمايش و تصحيح"));
    m_delete = listCommandButton(this, "cmdDelete", QStringLiteral("حذف"), QStringLiteral("حذف "));
    QPushButton *find = listCommandButton(this, "Command1", QStringLiteral("جستجو"), QStringLiteral("جستجو"));
    QPushButton *exit = listCommandButton(this, "ExitCmd", QStringLiteral("خروج"), QStringLiteral("خروج"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_new, correct, m_delete, find, exit})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    connect(m_new, &QPushButton::clicked, this, &VamList::newGrant);
    connect(correct, &QPushButton::clicked, this, &VamList::showAndCorrect);
    connect(m_delete, &QPushButton::clicked, this, &VamList::deleteGrant);
    connect(find, &QPushButton::clicked, this, &VamList::search);
    connect(exit, &QPushButton::clicked, this, &VamList::reject);
    connect(m_grid, &RegisterGrid::activated, this, &VamList::showAndCorrect);
    connect(m_grid, &RegisterGrid::clearRequested, this, &VamList::clearFilter);
    // Gives the grid's keyboard shortcuts the same actions as the New and show-and-correct
    // buttons.
    m_grid->setListKeys([this] { newGrant(); }, [this] { showAndCorrect(); });

    // An empty filter at start lists every grant, as clearFilter does.
    listed(SearchFilter());
}

VamList::~VamList()
{
    // the grid reads the rows of m_list, which go before QDialog deletes its children
    delete m_grid;
}

void VamList::listed(const SearchFilter &filter)
{
    // Loading happens inside changeRows so the grid sees the rows replaced as one change.
    m_grid->changeRows([this, &filter] { m_list.load(filter); });
    m_grid->showNarrowed(m_list.isNarrowed());
    m_new->setEnabled(!m_list.isNarrowed());
    m_delete->setEnabled(!m_list.isNarrowed());
}

void VamList::newGrant()
{
    // Both guards repeat the disabled button, since the list keys reach this method without going
    // through it.
    if (m_list.isNarrowed() || !m_list.canCreate())
        return;
    VamCode dialog(m_context, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    LoanGrant grant;
    // The number accepted in VamCode becomes a new row before the detail opens, and that row's
    // grant is what the detail edits.
    m_grid->changeRows([this, &dialog, &grant] { grant = m_list.appendNew(dialog.acceptedNumber()); });
    VamDetail detail(m_context, grant, true, this);
    const bool saved = detail.exec() == QDialog::Accepted;
    // settleNew is told whether the clerk saved, inside changeRows, so the new row is settled
    // after the detail closes either way.
    m_grid->changeRows([this, saved] { m_list.settleNew(saved); });
}

void VamList::showAndCorrect()
{
    const std::optional<LoanGrant> grant = m_list.selected();
    if (!grant)
        return;
    VamDetail detail(m_context, *grant, false, this);
    if (detail.exec() == QDialog::Accepted) {
        // Only an accepted correction rereads the current row; the grid is then told its current
        // row changed.
        m_list.refreshCurrent();
        m_grid->currentRowChanged();
    }
    // The grid shows the current row again whatever the answer.
    m_grid->showCurrent();
}

void VamList::deleteGrant()
{
    if (m_list.isNarrowed())
        return;
    // the question is asked inside the reset: the rows stay as they are until the clerk answers
    m_grid->changeRows([this] { m_list.deleteSelected(); });
}

void VamList::search()
{
    Search_VAM window(m_context, this);
    window.exec();
    // The list is rebuilt from the search condition in the shared state once the search window
    // closes, however it was closed.
    listed(m_context.state.SearchConditionFilter);
}

void VamList::clearFilter()
{
    SearchState::clear(m_context.state);
    listed(SearchFilter());
    // Focus goes back to the grid's table.
    m_grid->view()->setFocus();
}
