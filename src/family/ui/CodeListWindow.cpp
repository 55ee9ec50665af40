/*
 * Runs the list window of one family member. It owns a CodeTableStore on the member's table and a
 * CodeFamilyList over it, shown in a CodeFamilyGrid, and the subclass picks the dialogs it opens.
 * newRow asks runNewCode for a key, refills the whole grid and goes on to correct. correct maps
 * the chosen grid row to a key, runs the detail window and reloads only that one row, and only
 * when the window saved.
 */
#include "family/ui/CodeListWindow.h"

#include "family/ui/CodeFamilyGrid.h"
#include "family/ui/ListWindowKeys.h"
#include "storage/DataLink.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

CodeListWindow::CodeListWindow(const CodeFamilyMember &member, AppContext context, QWidget *parent)
    : QDialog(parent)
    , m_member(member)
    , m_context(context)
    , m_rows(context.data.base(), member.table)
    , m_list(member, m_rows, context.messages)
{
    setObjectName(member.list.window);
    setWindowTitle(member.list.caption);
    setLayoutDirection(Qt::RightToLeft);

    m_grid = new CodeFamilyGrid(QStringLiteral("MSFG1"), this);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { correct(); });

    m_new = new QPushButton(member.list.newCaption, this);
    m_new->setObjectName(QStringLiteral("NewCmd"));
    m_new->setToolTip(member.list.newToolTip);
    auto *correctButton = new QPushButton(QStringLiteral("نمايش و تصحيح"), this);
    correctButton->setObjectName(QStringLiteral("CorrectCmd"));
    correctButton->setToolTip(QStringLiteral("نمايش و تصحيح"));
    auto *exit = new QPushButton(QStringLiteral("خروج"), this);
    exit->setObjectName(QStringLiteral("ExitCmd"));
    exit->setToolTip(QStringLiteral("خروج"));
    // No button is auto-default, so Enter reaches keyPressEvent and opens the chosen row rather
    // than pressing a button.
    for (QPushButton *button : {m_new, correctButton, exit})
        button->setAutoDefault(false);
    connect(m_new, &QPushButton::clicked, this, &CodeListWindow::newRow);
    connect(correctButton, &QPushButton::clicked, this, &CodeListWindow::correct);
    connect(exit, &QPushButton::clicked, this, &CodeListWindow::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_new);
    buttons->addWidget(correctButton);
    buttons->addStretch();
    buttons->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    // The first grid column is 50 wide, then one width per configured column. The window is their
    // sum plus 40, at least 360: columns of 100 and 120 give 50+100+120+40 = 310, so 360.
    QList<int> widths{50};
    for (const CodeFamilyColumn &column : member.list.columns)
        widths << column.width;
    int total = 40;
    for (int width : widths)
        total += width;
    resize(qMax(total, 360), 420);

    // fill comes before setWidths because the grid's columns exist only once fill has set the
    // column count.
    fill();
    m_grid->setWidths(widths);
}

void CodeListWindow::fill()
{
    m_list.reload();
    m_grid->fill(m_list);
}

void CodeListWindow::newRow()
{
    const std::optional<int64_t> key = runNewCode();
    if (!key)
        return;
    fill();
    // The new row is located in the freshly reloaded list and chosen, so correct opens it at once.
    m_grid->choose(m_list.gridRowOf(*key));
    correct();
}

void CodeListWindow::correct()
{
    const int gridRow = m_grid->chosenRow();
    // When the list gives no key for this grid row, nothing opens.
    const std::optional<int64_t> key = m_list.chooseForCorrection(gridRow);
    if (!key)
        return;
    if (runDetail(*key)) {
        m_list.refresh(*key);
        m_grid->showRow(m_list, gridRow);
    }
    // The cursor is put back on the same grid row whether or not the detail window saved.
    m_grid->choose(gridRow);
}

void CodeListWindow::keyPressEvent(QKeyEvent *event)
{
    if (!ListWindowKeys::handle(event, [this] { newRow(); }, [this] { correct(); }, m_grid))
        QDialog::keyPressEvent(event);
}
