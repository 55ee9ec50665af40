#include "payroll/ui/MonthListfrm.h"

#include "app/WorkingState.h"
#include "family/ui/ListWindowKeys.h"
#include "payroll/ui/MonthDTLPerson.h"
#include "payroll/ui/MonthGridModel.h"
#include "payroll/ui/ProgressRepaint.h"
#include "personnel/ui/Search_EMP.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption, const QString &tip)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tip);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

MonthListfrm::MonthListfrm(AppContext context, QWidget *parent)
    : QDialog(parent), m_context(context), m_model(context)
{
    setObjectName(QStringLiteral("MonthListfrm"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("تصحيح آخرين ليست حقوق "));
    resize(1000, 600);

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("TitleLB"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));

    m_table = new MonthGridModel(m_model.rows(), this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("MSFG1"));
    m_grid->setModel(m_table);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setDefaultSectionSize(110);

    m_monthDays = new QComboBox(this);
    m_monthDays->setObjectName(QStringLiteral("cbMonthDays"));
    m_monthDays->addItems({QStringLiteral("30"), QStringLiteral("31")});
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
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("PB1"));
    m_progress->hide();

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("روزهاي ماه احکام:"), this));
    top->addWidget(m_monthDays);
    top->addSpacing(30);
    top->addWidget(new QLabel(QStringLiteral("ترتيب برحسب :"), this));
    top->addWidget(m_byFamily);
    top->addWidget(m_byCode);
    top->addSpacing(30);
    top->addWidget(new QLabel(QStringLiteral("جستجو:"), this));
    top->addWidget(m_search);
    top->addStretch();

    QPushButton *correct = commandButton(this, "CorrectCmd", QStringLiteral("نمايش و تصحيح"), QStringLiteral("نمايش و تصحيح"));
    QPushButton *all = commandButton(this, "AllCalculatetionCmd", QStringLiteral("محاسبه همه"),
                                     QStringLiteral("انجام محاسبات حقوق همه افراد"));
    QPushButton *find = commandButton(this, "Command2", QStringLiteral("جستجو"), QStringLiteral("جستجو"));
    QPushButton *exit = commandButton(this, "ExitCmd", QStringLiteral("خروج"), QStringLiteral("خروج"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {correct, all, find, exit})
        buttons->addWidget(button);
    buttons->addWidget(m_progress, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(top);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    connect(correct, &QPushButton::clicked, this, &MonthListfrm::correctEmployee);
    connect(all, &QPushButton::clicked, this, &MonthListfrm::calculateAll);
    connect(find, &QPushButton::clicked, this, &MonthListfrm::search);
    connect(exit, &QPushButton::clicked, this, &MonthListfrm::reject);
    connect(m_byFamily, &QRadioButton::clicked, this, &MonthListfrm::orderChanged);
    connect(m_byCode, &QRadioButton::clicked, this, &MonthListfrm::orderChanged);
    connect(m_search, &QLineEdit::textChanged, this, &MonthListfrm::searchTextChanged);
    connect(m_grid, &QTableView::doubleClicked, this, &MonthListfrm::correctEmployee);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (!m_busy)
            m_model.setCurrent(current.row());
    });
    for (QWidget *child : std::initializer_list<QWidget *>{m_grid, m_search, m_byFamily, m_byCode, m_monthDays})
        child->installEventFilter(this);

    changeRows([this] { m_open = m_model.open(); });
    if (!m_open)
        return;
    m_title->setText(m_model.title());
    m_table->setHeadings(m_model.headings());
    m_grid->setColumnWidth(0, 50);
    m_grid->setColumnWidth(1, 80);
    m_grid->setColumnWidth(2, 150);
    m_grid->setColumnWidth(3, 110);
    m_grid->setColumnWidth(4, 50);
    m_monthDays->setCurrentText(QString::number(m_context.state.MonthDays));
    connect(m_monthDays, &QComboBox::currentTextChanged, this, [this](const QString &days) { m_model.setMonthDays(days.toInt()); });
    showCurrent();
}

void MonthListfrm::changeRows(const std::function<void()> &change)
{
    m_busy = true;
    m_table->reset(change);
    m_busy = false;
    showCurrent();
}

void MonthListfrm::showCurrent()
{
    m_busy = true;
    m_grid->selectionModel()->setCurrentIndex(m_table->index(m_model.current(), 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_busy = false;
}

void MonthListfrm::orderChanged()
{
    const MonthListModel::Order order = m_byCode->isChecked() ? MonthListModel::Order::Code : MonthListModel::Order::FamilyName;
    changeRows([this, order] { m_model.setOrder(order); });
}

void MonthListfrm::searchTextChanged(const QString &text)
{
    const int found = m_model.find(text);
    if (found < 0)
        return;
    m_model.setCurrent(found);
    showCurrent();
    m_grid->scrollTo(m_table->index(found, 0), QAbstractItemView::PositionAtTop);
}

void MonthListfrm::correctEmployee()
{
    if (!m_model.selectedRow())
        return;
    m_context.state.NewRecord = false;
    MonthDTLPerson detail(m_context, m_model, this);
    detail.exec();
    // prev/next may have moved the current row and saves may have changed any of the rows visited
    changeRows([] {});
}

void MonthListfrm::calculateAll()
{
    ProgressRepaint progress(m_progress);
    changeRows([this, &progress] { m_model.calculateAll(progress.callback()); });
}

void MonthListfrm::search()
{
    Search_EMP window(m_context, this);
    window.exec();
    changeRows([this] { m_model.load(m_context.state.SearchConditionFilter); });
}

void MonthListfrm::keyPressEvent(QKeyEvent *event)
{
    if (!ListWindowKeys::handle(event, [] {}, [this] { correctEmployee(); }, m_grid))
        QDialog::keyPressEvent(event);
}

bool MonthListfrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Insert && ListWindowKeys::isListKey(key)) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
