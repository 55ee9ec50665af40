/*
 * Detail window of one lookup table, with a grid of its rows from LookupTableRows opened on the
 * table's code. New and correct open RowDtlInfo on a row key, and on acceptance only that row is
 * refreshed in the list and redrawn in the grid.
 */
#include "definitions/ui/TableDtlInfo.h"

#include "family/ui/CodeFamilyGrid.h"
#include "definitions/DefinitionMembers.h"
#include "definitions/ui/RowDtlInfo.h"
#include "storage/DataLink.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

TableDtlInfo::TableDtlInfo(AppContext context, int64_t key, QWidget *parent)
    : CodeDetailWindow(DefinitionMembers::lookupTables(), context.data.base(), context, key, parent)
    , m_rows(context.data.paths(), int(code()), context.messages)
{
    const CodeFamilyMember &rows = DefinitionMembers::lookupRows();
    m_grid = new CodeFamilyGrid(QStringLiteral("MSFG1"), this);
    auto *newButton = new QPushButton(QStringLiteral("جديد"), this);
    newButton->setObjectName(QStringLiteral("NewCmd"));
    newButton->setToolTip(rows.list.newToolTip);
    auto *correctButton = new QPushButton(QStringLiteral("نمايش و تصحيح"), this);
    correctButton->setObjectName(QStringLiteral("CorrectCmd"));
    correctButton->setToolTip(QStringLiteral("نمايش و تصحيح"));
    for (QPushButton *button : {newButton, correctButton})
        button->setAutoDefault(false);
    connect(newButton, &QPushButton::clicked, this, &TableDtlInfo::newRow);
    connect(correctButton, &QPushButton::clicked, this, &TableDtlInfo::correctRow);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { correctRow(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(newButton);
    buttons->addWidget(correctButton);
    buttons->addStretch();
    body()->addWidget(m_grid);
    body()->addLayout(buttons);

    // If the rows file could not be opened the grid stays empty and both buttons are disabled.
    if (m_rows.isOpen()) {
        m_grid->fill(m_rows.list());
        m_grid->setWidths({50, 130, 130});
    } else {
        newButton->setEnabled(false);
        correctButton->setEnabled(false);
    }
    resize(420, 460);
}

// True only when the row window is accepted.
bool TableDtlInfo::runRow(int64_t key)
{
    RowDtlInfo window(context(), m_rows.file(), key, this);
    return window.exec() == QDialog::Accepted;
}

void TableDtlInfo::newRow()
{
    if (!m_rows.isOpen())
        return;
    // The row is added first, then the grid is refilled to show it and the row chosen before the
    // window opens; no key means nothing was added.
    const std::optional<int64_t> key = m_rows.addRow();
    if (!key)
        return;
    m_grid->fill(m_rows.list());
    const int gridRow = m_rows.list().gridRowOf(*key);
    m_grid->choose(gridRow);
    if (runRow(*key)) {
        m_rows.list().refresh(*key);
        m_grid->showRow(m_rows.list(), gridRow);
    }
}

void TableDtlInfo::correctRow()
{
    if (!m_rows.isOpen())
        return;
    const int gridRow = m_grid->chosenRow();
    // The list turns the chosen grid row into a key; with none, no window opens.
    const std::optional<int64_t> key = m_rows.list().chooseForCorrection(gridRow);
    if (!key)
        return;
    if (runRow(*key)) {
        m_rows.list().refresh(*key);
        m_grid->showRow(m_rows.list(), gridRow);
    }
    // The row is chosen again after the window closes, whether or not it was saved.
    m_grid->choose(gridRow);
}

void TableDtlInfo::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Insert:
        newRow();
        return;
    case Qt::Key_F12:
        m_grid->setFocus();
        return;
    // Enter corrects a row only while the grid has focus; elsewhere it goes to the base window, as
    // do all other keys.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_grid->hasFocus()) {
            correctRow();
            return;
        }
        break;
    default:
        break;
    }
    CodeDetailWindow::keyPressEvent(event);
}
