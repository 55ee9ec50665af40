/*
 * Puts a table view over a RegisterTable through RegisterGridModel, with order buttons, an
 * incremental search box and a narrowed-rows line. The table owns the current row and the order,
 * and the grid mirrors them. A row the clerk picks in the view becomes the table's current row,
 * while changeRows, showCurrent and searchTextChanged push the table's current row back into the
 * view, with m_busy set so that push does not echo back. Column widths come from the table and are
 * refitted after every reset, and on every viewport resize once fitColumnsToView has been called.
 */
#include "family/ui/RegisterGrid.h"

#include "family/RegisterTable.h"
#include "family/ui/ListWindowKeys.h"
#include "family/ui/RegisterGridModel.h"

#include <QButtonGroup>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

RegisterGrid::RegisterGrid(RegisterTable &table, const Texts &texts, QWidget *parent)
    : QWidget(parent), m_table(table)
{
    m_model = new RegisterGridModel(table, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("MSFG1"));
    m_view->setModel(m_model);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(22);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    // No cell is ever edited in the grid; changes go through the window's list keys or the
    // activated signal.
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->horizontalHeader()->setStretchLastSection(true);
    fitColumns();

    m_byText = new QRadioButton(texts.textOrder, this);
    m_byText->setObjectName(QStringLiteral("OP1"));
    m_byNumber = new QRadioButton(texts.numberOrder, this);
    m_byNumber->setObjectName(QStringLiteral("OP2"));
    auto *order = new QButtonGroup(this);
    order->addButton(m_byText);
    order->addButton(m_byNumber);
    (table.order() == RegisterOrder::Text ? m_byText : m_byNumber)->setChecked(true);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Text1"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("  ترتيب برحسب :"), this));
    top->addWidget(m_byText);
    top->addWidget(m_byNumber);
    top->addSpacing(30);
    top->addWidget(new QLabel(QStringLiteral("جستجو:"), this));
    top->addWidget(m_search);

    m_narrowed = new QWidget(this);
    auto *narrowedLine = new QHBoxLayout(m_narrowed);
    narrowedLine->setContentsMargins(0, 0, 0, 0);
    auto *narrowedText = new QLabel(texts.narrowed, m_narrowed);
    narrowedText->setObjectName(QStringLiteral("FilterLabel"));
    narrowedText->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    auto *clear = new QPushButton(texts.clear, m_narrowed);
    clear->setObjectName(QStringLiteral("ClearFilterCmd"));
    clear->setToolTip(texts.clear);
    clear->setAutoDefault(false);
    // The clear button stays out of the focus chain; it only emits clearRequested, so the owner
    // decides what clearing does.
    clear->setFocusPolicy(Qt::NoFocus);
    narrowedLine->addWidget(narrowedText);
    narrowedLine->addWidget(clear);
    narrowedLine->addStretch();
    m_narrowed->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(m_narrowed);
    layout->addWidget(m_view);

    connect(clear, &QPushButton::clicked, this, &RegisterGrid::clearRequested);
    connect(m_byText, &QRadioButton::clicked, this, &RegisterGrid::orderChosen);
    connect(m_byNumber, &QRadioButton::clicked, this, &RegisterGrid::orderChosen);
    connect(m_search, &QLineEdit::textChanged, this, &RegisterGrid::searchTextChanged);
    connect(m_view, &QTableView::doubleClicked, this, &RegisterGrid::activated);
    // A row the clerk selects moves the table's current row. A selection made by the grid itself
    // runs with m_busy set and is not written back.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (!m_busy)
            m_table.setCurrent(current.row());
    });
}

void RegisterGrid::setListKeys(std::function<void()> newRow, std::function<void()> correct)
{
    m_newRow = std::move(newRow);
    m_correct = std::move(correct);
    // On the controls, the filter sees their keys before they handle them; on the window, it sees
    // keys that reach the window itself.
    for (QWidget *watched : {window(), static_cast<QWidget *>(m_view), static_cast<QWidget *>(m_search),
                             static_cast<QWidget *>(m_byText), static_cast<QWidget *>(m_byNumber)})
        watched->installEventFilter(this);
}

bool RegisterGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Resizes come here only from the viewport that fitColumnsToView watches. The resize still
    // goes on to the view after the columns are refitted.
    if (watched == m_view->viewport() && event->type() == QEvent::Resize) {
        fitColumns();
        return false;
    }
    // A key that ListWindowKeys handles is consumed; any other event goes on to its target.
    if (event->type() == QEvent::KeyPress && ListWindowKeys::handle(static_cast<QKeyEvent *>(event), m_newRow, m_correct, m_view))
        return true;
    return QWidget::eventFilter(watched, event);
}

void RegisterGrid::fitColumnsToView()
{
    m_fitToView = true;
    // A floor of 24 pixels keeps a proportionally shrunk narrow column from vanishing.
    m_view->horizontalHeader()->setMinimumSectionSize(24);
    m_view->viewport()->installEventFilter(this);
    fitColumns();
}

void RegisterGrid::fitColumns()
{
    // A width of zero or below adds nothing to the total, and that column keeps the width the view
    // gave it.
    int total = 0;
    for (int column = 0; column < m_table.columnCount(); ++column)
        total += std::max(m_table.width(column), 0);
    const int room = m_view->viewport()->width();
    // wider than the view: every column gives up the same share of its width
    const bool shrink = m_fitToView && total > room && room > 0;
    for (int column = 0; column < m_table.columnCount(); ++column)
        if (const int width = m_table.width(column); width > 0)
            m_view->setColumnWidth(column, shrink ? width * room / total : width);
}

void RegisterGrid::changeRows(const std::function<void()> &change)
{
    // While the model resets, the view's own current-row changes must not overwrite the table's
    // current row.
    m_busy = true;
    m_model->reset(change);
    m_busy = false;
    // a reset gives every column the header's default width
    fitColumns();
    showCurrent();
}

void RegisterGrid::currentRowChanged()
{
    m_model->rowChanged(m_table.current());
}

void RegisterGrid::showCurrent()
{
    // Set while selecting, so the constructor's row handler does not write the same row back into
    // the table.
    m_busy = true;
    // selectRow() would pick its column from the viewport edge, which a hidden right-to-left
    // grid does not have
    m_view->selectionModel()->setCurrentIndex(m_model->index(m_table.current(), 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_busy = false;
}

void RegisterGrid::showNarrowed(bool narrowed)
{
    m_narrowed->setVisible(narrowed);
}

void RegisterGrid::orderChosen()
{
    const RegisterOrder order = m_byNumber->isChecked() ? RegisterOrder::Number : RegisterOrder::Text;
    // The reorder runs inside a model reset, so the view never reads rows halfway through the
    // sort.
    changeRows([this, order] { m_table.setOrder(order); });
}

void RegisterGrid::searchTextChanged(const QString &text)
{
    const int found = m_table.find(text);
    // A text found nowhere leaves the current row and the scroll position as they were.
    if (found < 0)
        return;
    m_table.setCurrent(found);
    showCurrent();
    // The found row is scrolled to the top of the view, not just into view.
    m_view->scrollTo(m_model->index(found, 0), QAbstractItemView::PositionAtTop);
}
