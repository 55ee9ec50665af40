/*
 * Lets the user pick one employee by family name. The grid shows the rows of the
 * EmployeeNamePicker. Typing in the search box jumps to the row find() returns, and a click or a
 * search hit updates the name and code labels. OK or a double click calls confirm() and then
 * accepts, while Exit and every other reject call cancel() first.
 */
#include "personnel/ui/SearchName.h"

#include "family/ui/RegisterGridModel.h"
#include "family/ui/OkExitButtons.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

SearchName::SearchName(AppContext context, QWidget *parent)
    : QDialog(parent), m_picker(context)
{
    setObjectName(QStringLiteral("SearchName"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("جستجو"));
    resize(620, 460);

    m_table = new RegisterGridModel(m_picker.table(), this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("MSFG1"));
    m_grid->setModel(m_table);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows are read-only and chosen one at a time, so the index.row() of any click names exactly
    // one employee.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Text1"));
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("First_Last_Name"));
    m_code = new QLabel(this);
    m_code->setObjectName(QStringLiteral("EMPCODE"));
    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("تاييد"), EnterKey::Confirms);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("جستجوي نام خانوادگي:"), this), 0, 0);
    layout->addWidget(m_search, 0, 1);
    layout->addWidget(m_grid, 1, 0, 1, 3);
    layout->addWidget(m_name, 2, 0);
    layout->addWidget(m_code, 2, 1);
    layout->addLayout(buttons.row, 3, 0, 1, 3);

    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        choose(index.row());
        m_picker.confirm();
        accept();
    });
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) {
        // find() returns a negative row when nothing matches; the previous choice and the scroll
        // position then stay as they were.
        const int found = m_picker.find(text);
        if (found < 0)
            return;
        choose(found);
        m_grid->scrollTo(m_table->index(found, 0), QAbstractItemView::PositionAtTop);
    });
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        m_picker.confirm();
        accept();
    });
    connect(buttons.exit, &QPushButton::clicked, this, &SearchName::reject);
}

SearchName::~SearchName()
{
    // the grid model reads the rows of m_picker, which go before QDialog hides its children
    delete m_table;
}

void SearchName::choose(int row)
{
    m_picker.choose(row);
    // If the picker did not take this row, chosen() differs from it, and the labels and selection
    // keep showing the earlier choice.
    if (m_picker.chosen() != row)
        return;
    m_name->setText(m_picker.chosenName());
    m_code->setText(m_picker.chosenCode());
    // selectRow() would pick its column from the viewport edge, which a hidden right-to-left
    // grid does not have
    m_grid->selectionModel()->setCurrentIndex(m_table->index(row, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SearchName::reject()
{
    // Escape, the window's close button and Exit all end here, so the picker is cancelled on every
    // way out except OK and double click.
    m_picker.cancel();
    QDialog::reject();
}
