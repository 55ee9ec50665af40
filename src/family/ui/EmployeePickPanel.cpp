/*
 * Builds a panel of two EmployeePickModel tables over one shared EmployeePicks: the available list
 * in grid column 0, the chosen list in column 2, and the move buttons between them. Every change
 * goes through m_picks first and then refresh, which points both models at the picks' current
 * vectors. The views never edit rows themselves. orderBox adds the radio buttons that switch the
 * order of both lists at once.
 */
#include "family/ui/EmployeePickPanel.h"

#include "family/ui/EmployeePickModel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Returns -1 when the view has no current row; that value is handed to EmployeePicks as it is.
int currentRow(const QTableView *view)
{
    const QModelIndex index = view->currentIndex();
    return index.isValid() ? index.row() : -1;
}

} // namespace

EmployeePickPanel::EmployeePickPanel(EmployeePicks &picks, const QString &chosenCaption, QWidget *parent)
    : QWidget(parent)
    , m_picks(picks)
    , m_availableModel(new EmployeePickModel(this))
    , m_chosenModel(new EmployeePickModel(this))
{
    m_available = grid(QStringLiteral("MSFG1"), m_availableModel);
    m_chosen = grid(QStringLiteral("MSFG2"), m_chosenModel);
    auto *moves = new QVBoxLayout;
    moves->addStretch();
    // Each move button is non-default, so Enter in the window never triggers a move. action is
    // whatever callable the caller passes, connected to clicked.
    auto moveButton = [this, moves](const char *name, const char *text, auto action) {
        auto *b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        moves->addWidget(b);
        connect(b, &QPushButton::clicked, this, action);
    };
    moveButton("Command2", "<", [this] { moveOne(true); });
    moveButton("Command3", ">", [this] { moveOne(false); });
    moveButton("Command4", "<<", [this] {
        m_picks.chooseAll();
        refresh();
    });
    moveButton("Command5", ">>", [this] {
        m_picks.unchooseAll();
        refresh();
    });
    moves->addStretch();

    auto *lists = new QGridLayout(this);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("ليست كارمندان :"), this), 0, 0);
    lists->addWidget(new QLabel(chosenCaption, this), 0, 2);
    lists->addWidget(m_available, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(m_chosen, 1, 2);
    // Filled once here, so both lists show their rows before any move.
    refresh();
}

QTableView *EmployeePickPanel::grid(const QString &name, EmployeePickModel *model)
{
    auto *view = new QTableView(this);
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    // Row height follows the font: a 20-pixel line height gives 28-pixel rows.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setColumnWidth(0, 150);
    view->setColumnWidth(1, 110);
    return view;
}

QGroupBox *EmployeePickPanel::orderBox(const QString &title, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *row = new QHBoxLayout(box);
    auto *byFamily = new QRadioButton(QStringLiteral("نام خانوادگي"), box);
    byFamily->setObjectName(QStringLiteral("OP1"));
    byFamily->setChecked(true);
    auto *byCode = new QRadioButton(QStringLiteral("شماره كارمندي"), box);
    byCode->setObjectName(QStringLiteral("OP2"));
    row->addWidget(byFamily);
    row->addWidget(byCode);
    // Only OP1's toggled is connected. Checking OP2 unchecks OP1 within the same box, which fires
    // toggled(false) and selects Code order.
    connect(byFamily, &QRadioButton::toggled, this, [this](bool family) {
        m_picks.setOrder(family ? EmployeePicks::Order::FamilyName : EmployeePicks::Order::Code);
        refresh();
    });
    return box;
}

// Each show resets its model, which clears the view's current index. That is why moveOne puts the
// cursor back itself.
void EmployeePickPanel::refresh()
{
    // large lists are not repainted row by row while they are refilled
    setUpdatesEnabled(false);
    m_availableModel->show(m_picks.available());
    m_chosenModel->show(m_picks.chosen());
    setUpdatesEnabled(true);
}

void EmployeePickPanel::moveOne(bool choose)
{
    QTableView *from = choose ? m_available : m_chosen;
    const int row = currentRow(from);
    // choose and unchoose return the row the cursor should land on, negative when there is none.
    // The row is read before refresh because the reset clears the current index.
    const int cursor = choose ? m_picks.choose(row) : m_picks.unchoose(row);
    refresh();
    if (cursor >= 0)
        from->setCurrentIndex(from->model()->index(cursor, 0));
    // Focus returns to the list the row left, so the next move starts from it.
    from->setFocus();
}
