/*
 * Dialog showing the column titles of three kinds side by side, one grid per kind in Kinds order,
 * with new and correct buttons under each. Each kind owns a range of positions starting at
 * kind.first, and grid row r of a kind shows position kind.first + r. Opening a column runs the
 * kind's new-code dialog and then the rename window; renaming runs the rename window on the chosen
 * row; either redraws just the changed row from ColumnTitles.
 */
#include "definitions/ui/TitleList.h"

#include "family/ui/CodeFamilyGrid.h"
#include "definitions/ColumnKinds.h"
#include "definitions/ui/TitleDecCode.h"
#include "definitions/ui/TitleDtlInfo.h"
#include "definitions/ui/TitleIncCode.h"
#include "definitions/ui/TitleVarCode.h"
#include "app/Messages.h"
#include "storage/DataLink.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QString NoRowText = QStringLiteral("هيچ رديفي انتخاب نشده است");
const QString NoTitleText = QStringLiteral("رديف مورد نظر فاقد نام سر ستون ميباشد");

// Order of the grids from the first layout column on, and of the loop in OpenGroups.
const ColumnKind *const Kinds[] = {&ColumnKinds::variables(), &ColumnKinds::earnings(), &ColumnKinds::deductions()};

// The new-code dialog of a kind, and the position it opened (0 when it opened none).
int64_t runNewCode(const ColumnKind &kind, AppContext context, QWidget *parent)
{
    // The key the dialog accepted, or 0 when it closed without accepting.
    auto run = [&](auto &&dialog) {
        return dialog.exec() == QDialog::Accepted ? dialog.acceptedKey() : int64_t(0);
    };
    // Kinds are told apart by address; any kind that is neither variables nor earnings gets the
    // deductions dialog.
    if (&kind == &ColumnKinds::variables())
        return run(TitleVarCode(context, parent));
    if (&kind == &ColumnKinds::earnings())
        return run(TitleIncCode(context, parent));
    return run(TitleDecCode(context, parent));
}

} // namespace

TitleList::TitleList(AppContext context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_titles(context.data.base())
{
    setObjectName(QStringLiteral("TitleList"));
    setWindowTitle(QStringLiteral("سر ستونهاي ليست"));
    setLayoutDirection(Qt::RightToLeft);

    auto *layout = new QGridLayout(this);
    int column = 0;
    for (const ColumnKind *kind : Kinds) {
        auto *label = new QLabel(kind->gridLabel, this);
        auto *grid = new CodeFamilyGrid(kind->grid, this);
        grid->setColumnCount(3);
        grid->setHorizontalHeaderLabels({QStringLiteral("رديف"), QStringLiteral("كد"), QStringLiteral("نام سر ستون")});
        grid->setWidths({45, 55, 170});
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this, kind] { rename(*kind); });
        m_grids.insert(kind, grid);

        auto *newButton = new QPushButton(QStringLiteral("جديد"), this);
        newButton->setObjectName(kind->newButton);
        newButton->setToolTip(kind->newToolTip);
        auto *correctButton = new QPushButton(QStringLiteral("نمايش و تصحيح"), this);
        correctButton->setObjectName(kind->correctButton);
        correctButton->setToolTip(QStringLiteral("نمايش و تصحيح"));
        for (QPushButton *button : {newButton, correctButton})
            button->setAutoDefault(false);
        connect(newButton, &QPushButton::clicked, this, [this, kind] { openColumn(*kind); });
        connect(correctButton, &QPushButton::clicked, this, [this, kind] { rename(*kind); });

        auto *buttons = new QHBoxLayout;
        buttons->addWidget(newButton);
        buttons->addWidget(correctButton);
        layout->addWidget(label, 0, column);
        layout->addWidget(grid, 1, column);
        layout->addLayout(buttons, 2, column);
        ++column;
    }
    auto *exit = new QPushButton(QStringLiteral("خروج"), this);
    exit->setObjectName(QStringLiteral("ExitCmd"));
    exit->setToolTip(QStringLiteral("خروج"));
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &TitleList::reject);
    // The exit button spans all grid columns, column holding their count after the loop.
    layout->addWidget(exit, 3, 0, 1, column, Qt::AlignLeft);

    OpenGroups();
    resize(900, 560);
}

// Each grid gets kind.rows() rows and every stored title lands at its position minus kind.first:
// with first 100, position 103 fills grid row 3.
void TitleList::OpenGroups()
{
    for (const ColumnKind *kind : Kinds) {
        CodeFamilyGrid *grid = m_grids.value(kind);
        grid->setRowCount(kind->rows());
        for (const ColumnTitles::GridRow &row : m_titles.rows(*kind))
            grid->setCells(row.position - kind->first, {row.number, row.code, row.name});
    }
}

void TitleList::showRow(const ColumnKind &kind, int position)
{
    const ColumnTitles::GridRow row = m_titles.row(kind, position);
    m_grids.value(&kind)->setCells(position - kind.first, {row.number, row.code, row.name});
}

bool TitleList::runRename(int position)
{
    TitleDtlInfo window(m_context, position, this);
    return window.exec() == QDialog::Accepted;
}

// A full kind shows its fullText message and opens nothing. A 0 key from the new-code dialog means
// no column was made; otherwise the new row is shown and chosen, then renamed at once, and redrawn
// again if that rename is saved.
void TitleList::openColumn(const ColumnKind &kind)
{
    if (!m_titles.hasRoom(kind)) {
        m_context.messages.showTimedMessage(kind.fullText);
        return;
    }
    const int64_t position = runNewCode(kind, m_context, this);
    if (position == 0)
        return;
    showRow(kind, int(position));
    m_grids.value(&kind)->choose(int(position) - kind.first);
    if (runRename(int(position)))
        showRow(kind, int(position));
}

void TitleList::rename(const ColumnKind &kind)
{
    CodeFamilyGrid *grid = m_grids.value(&kind);
    const int gridRow = grid->chosenRow();
    // Unlike openColumn this works on the chosen grid row, and a row with no title code cannot be
    // renamed.
    if (gridRow < 0) {
        m_context.messages.showTimedMessage(NoRowText);
        return;
    }
    const int position = kind.first + gridRow;
    if (m_titles.row(kind, position).code.isEmpty()) {
        m_context.messages.showTimedMessage(NoTitleText);
        return;
    }
    if (runRename(position))
        showRow(kind, position);
}

void TitleList::keyPressEvent(QKeyEvent *event)
{
    // Insert, Enter and F12 act on the variables kind only, whichever grid has focus; other keys
    // go to QDialog.
    switch (event->key()) {
    case Qt::Key_Insert:
        openColumn(ColumnKinds::variables());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        rename(ColumnKinds::variables());
        return;
    case Qt::Key_F12:
        m_grids.value(&ColumnKinds::variables())->setFocus();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
