#include "personnel/ui/EmployeeList.h"

#include "family/ui/ListWindowKeys.h"
#include "personnel/GridHeadings.h"
#include "personnel/ui/EmployeeCode.h"
#include "personnel/ui/EmployeeDTL.h"
#include "personnel/ui/EmployeeGridModel.h"
#include "personnel/SearchState.h"
#include "personnel/ui/Search_EMP.h"
#include "app/WorkingState.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const char *const GridFormat = "^  رديــف  |^  كد كارمند    |^ نـــــام خــــانوادگي  |^  نــــــــــــــــام     |^ سمـــت شغـــلي |^  سنـــوات";

QPushButton *commandButton(QWidget *parent, const char *name, const char *tip)
{
    auto *button = new QPushButton(QString::fromUtf8(tip), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

EmployeeList::EmployeeList(AppContext context, QWidget *parent)
    : QDialog(parent), m_context(context), m_model(context)
{
    setObjectName(QStringLiteral("EmployeeList"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral(" ليست كارمندان"));
    resize(900, 560);

    m_table = new EmployeeGridModel(m_model.rows(), GridHeadings::fromFormat(QString::fromUtf8(GridFormat)), this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("MSFG1"));
    m_grid->setModel(m_table);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    for (int column = 0; column < 6; ++column)
        m_grid->setColumnWidth(column, QList<int>{60, 110, 200, 160, 200, 60}[column]);

    m_byFamily = new QRadioButton(QStringLiteral("نام خانوادگي"), this);
    m_byFamily->setObjectName(QStringLiteral("OP1"));
    m_byCode = new QRadioButton(QStringLiteral("شماره كارمندي"), this);
    m_byCode->setObjectName(QStringLiteral("OP2"));
    auto *order = new QButtonGroup(this);
    order->addButton(m_byFamily);
    order->addButton(m_byCode);
    m_byFamily->setChecked(true);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Text1"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("  ترتيب برحسب :"), this));
    top->addWidget(m_byFamily);
    top->addWidget(m_byCode);
    top->addSpacing(30);
    top->addWidget(new QLabel(QStringLiteral("جستجو:"), this));
    top->addWidget(m_search);
    // shown only while a search narrows the list
    m_filterShown = new QWidget(this);
    auto *filterLine = new QHBoxLayout(m_filterShown);
    filterLine->setContentsMargins(0, 0, 0, 0);
    auto *filterText = new QLabel(QStringLiteral("فقط كارمندان يافته شده در جستجو نمايش داده مي‌شوند"), m_filterShown);
    filterText->setObjectName(QStringLiteral("FilterLabel"));
    filterText->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold;"));
    QPushButton *clear = commandButton(m_filterShown, "ClearFilterCmd", "نمايش همه كارمندان");
    filterLine->addWidget(filterText);
    filterLine->addWidget(clear);
    filterLine->addStretch();

    auto *buttons = new QHBoxLayout;
    QPushButton *newButton = commandButton(this, "NewCmd", "كارمند جديد");
    QPushButton *correct = commandButton(this, "CorrectCmd", "نمايش و تصحيح");
    QPushButton *remove = commandButton(this, "DeleteCMD", "حذف كارمند");
    QPushButton *find = commandButton(this, "Command1", "جستجو");
    QPushButton *exit = commandButton(this, "ExitCmd", "خروج");
    for (QPushButton *button : {newButton, correct, remove, find, exit})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_filterShown);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    connect(newButton, &QPushButton::clicked, this, &EmployeeList::newEmployee);
    connect(correct, &QPushButton::clicked, this, &EmployeeList::showAndCorrect);
    connect(remove, &QPushButton::clicked, this, &EmployeeList::deleteEmployee);
    connect(find, &QPushButton::clicked, this, &EmployeeList::search);
    connect(clear, &QPushButton::clicked, this, &EmployeeList::clearFilter);
    connect(exit, &QPushButton::clicked, this, &EmployeeList::reject);
    connect(m_byFamily, &QRadioButton::clicked, this, &EmployeeList::orderChanged);
    connect(m_byCode, &QRadioButton::clicked, this, &EmployeeList::orderChanged);
    connect(m_search, &QLineEdit::textChanged, this, &EmployeeList::searchTextChanged);
    connect(m_grid, &QTableView::doubleClicked, this, &EmployeeList::showAndCorrect);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { gridCurrentChanged(current.row()); });

    for (QWidget *child : {static_cast<QWidget *>(m_grid), static_cast<QWidget *>(m_search),
                           static_cast<QWidget *>(m_byFamily), static_cast<QWidget *>(m_byCode)})
        child->installEventFilter(this);

    changeRows([this] { m_model.open(); });
    showFilter();
}

void EmployeeList::showFilter()
{
    m_filterShown->setVisible(!m_model.filter().isEmpty());
}

void EmployeeList::changeRows(const std::function<void()> &change)
{
    m_busy = true;
    m_table->reset(change);
    m_busy = false;
    showCurrent();
}

void EmployeeList::showCurrent()
{
    m_busy = true;
    const int current = m_model.current();
    // selectRow() would pick its column from the viewport edge, which a hidden right-to-left
    // grid does not have
    m_grid->selectionModel()->setCurrentIndex(m_table->index(current, 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_busy = false;
}

void EmployeeList::gridCurrentChanged(int row)
{
    if (!m_busy)
        m_model.setCurrent(row);
}

void EmployeeList::orderChanged()
{
    const EmployeeListModel::Order order = m_byCode->isChecked() ? EmployeeListModel::Order::Code
                                                                   : EmployeeListModel::Order::FamilyName;
    changeRows([this, order] { m_model.setOrder(order); });
}

void EmployeeList::searchTextChanged(const QString &text)
{
    const int found = m_model.find(text);
    if (found < 0)
        return;
    m_model.setCurrent(found);
    showCurrent();
    m_grid->scrollTo(m_table->index(found, 0), QAbstractItemView::PositionAtTop);
}

void EmployeeList::showAndCorrect()
{
    const std::optional<int32_t> code = m_model.selectedCode();
    if (!code)
        return;
    EmployeeDTL detail(m_context, *code, this);
    detail.exec();
    if (m_context.state.DetailSaved) {
        m_model.refreshCurrent();
        m_table->rowChanged(m_model.current());
    }
    showCurrent();
}

void EmployeeList::newEmployee()
{
    if (!m_model.canCreate())
        return;
    EmployeeCode dialog(m_context, this);
    dialog.exec();
    if (!m_context.state.CodeAccepted)
        return;
    changeRows([this, &dialog] { m_model.appendCreated(dialog.acceptedCode()); });
    showAndCorrect();
    changeRows([this] { m_model.resort(); });
}

void EmployeeList::deleteEmployee()
{
    // the question is asked inside the reset: the rows stay as they are until the clerk answers
    changeRows([this] { m_model.deleteSelected(); });
}

void EmployeeList::search()
{
    Search_EMP window(m_context, this);
    window.exec();
    changeRows([this] { m_model.load(m_context.state.SearchConditionFilter); });
    showFilter();
}

void EmployeeList::clearFilter()
{
    SearchState::clear(m_context.state);
    changeRows([this] { m_model.load(SearchFilter()); });
    showFilter();
    m_grid->setFocus();
}

void EmployeeList::keyPressEvent(QKeyEvent *event)
{
    if (!ListWindowKeys::handle(event, [this] { newEmployee(); }, [this] { showAndCorrect(); }, m_grid))
        QDialog::keyPressEvent(event);
}

bool EmployeeList::eventFilter(QObject *watched, QEvent *event)
{
    // the window sees its keys before its controls do
    if (event->type() == QEvent::KeyPress && ListWindowKeys::isListKey(static_cast<QKeyEvent *>(event)->key())) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
