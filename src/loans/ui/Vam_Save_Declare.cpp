/*
 * Lists the loan and savings types held by a LoanTypeDeclare in a grid, and opens a VamDTL for a
 * new or double-clicked type. fillGrid rebuilds every row from the declare's types, while an
 * accepted edit rewrites only its own row after the declare reloads that type.
 */
#include "loans/ui/Vam_Save_Declare.h"

#include "family/ui/CodeFamilyGrid.h"
#include "loans/ui/VamDTL.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Vam_Save_Declare::Vam_Save_Declare(AppContext context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_declare(context)
{
    setObjectName(QStringLiteral("Vam_Save_Declare"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("تعاريف وام و پس انداز"));
    resize(560, 330);

    m_grid = new CodeFamilyGrid(QStringLiteral("MSFG1"), this);
    auto *newButton = new QPushButton(QStringLiteral("جديد"), this);
    newButton->setObjectName(QStringLiteral("NewCmd"));
    newButton->setToolTip(QStringLiteral("وام يا پس انداز جديد"));
    newButton->setAutoDefault(false);
    auto *exit = new QPushButton(QStringLiteral("خروج"), this);
    exit->setObjectName(QStringLiteral("ExitCmd"));
    exit->setToolTip(QStringLiteral("خروج"));
    exit->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(exit);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    connect(newButton, &QPushButton::clicked, this, &Vam_Save_Declare::newType);
    connect(exit, &QPushButton::clicked, this, &Vam_Save_Declare::reject);
    connect(m_grid, &CodeFamilyGrid::doubleClicked, this, &Vam_Save_Declare::openType);
    fillGrid();
}

void Vam_Save_Declare::fillGrid()
{
    const QStringList headings = LoanTypeDeclare::headings();
    m_grid->setColumnCount(int(headings.size()));
    m_grid->setHorizontalHeaderLabels(headings);
    m_grid->setWidths({50, 220, 100, 70});
    const std::vector<LoanType> &types = m_declare.types();
    // One more row than there are types: with three types, rows 0 to 2 hold them and row 3 is left
    // blank.
    m_grid->setRowCount(int(types.size()) + 1);
    for (size_t row = 0; row <= types.size(); ++row)
        m_grid->setCells(int(row), row < types.size() ? LoanTypeDeclare::cells(types[row]) : QStringList());
}

void Vam_Save_Declare::newType()
{
    // The new type exists before its detail opens; when newType gives nothing, no dialog appears.
    const std::optional<LoanType> added = m_declare.newType();
    if (!added)
        return;
    VamDTL detail(m_context, *added, true, this);
    detail.exec();
    // Reloaded and redrawn whatever the detail's answer, because the type was added before the
    // detail opened.
    m_declare.refresh(added->AutoCode);
    fillGrid();
    // Selects row AutoCode − 1, so a type with AutoCode 4 is chosen in row 3.
    m_grid->choose(added->AutoCode - 1);
}

void Vam_Save_Declare::openType()
{
    const int row = m_grid->chosenRow();
    const std::optional<LoanType> type = m_declare.typeOfRow(row);
    // A row for which typeOfRow gives nothing opens no dialog.
    if (!type)
        return;
    VamDTL detail(m_context, *type, false, this);
    if (detail.exec() == QDialog::Accepted) {
        m_declare.refresh(type->AutoCode);
        // Only this row's cells are rewritten, from the reloaded type at the same index.
        m_grid->setCells(row, LoanTypeDeclare::cells(m_declare.types()[size_t(row)]));
    }
}
