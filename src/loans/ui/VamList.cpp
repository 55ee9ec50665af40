#include "loans/ui/VamList.h"

#include "app/WorkingState.h"
#include "family/ui/ListWindowKeys.h"
#include "loans/ui/LoanGridModel.h"
#include "loans/ui/VamCode.h"
#include "loans/ui/VamDetail.h"
#include "personnel/ui/Search_VAM.h"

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

QPushButton *commandButton(QWidget *parent, const char *name, const char *caption, const char *tip)
{
    auto *button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

VamList::VamList(AppContext context, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_list(context)
{
    setObjectName(QStringLiteral("VamList"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral(" ليست وام ها و پس اندازها"));
    resize(960, 560);

    m_table = new LoanGridModel(m_list, this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("MSFG1"));
    m_grid->setModel(m_table);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(22);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    const QList<int> widths{50, 80, 150, 110, 80, 130, 110, 120};
    for (int column = 0; column < widths.size(); ++column)
        m_grid->setColumnWidth(column, widths[column]);

    m_byFamily = new QRadioButton(QStringLiteral("نام خانوادگي"), this);
    m_byFamily->setObjectName(QStringLiteral("OP1"));
    m_byNumber = new QRadioButton(QStringLiteral("شماره وام - پس انداز"), this);
    m_byNumber->setObjectName(QStringLiteral("OP2"));
    auto *order = new QButtonGroup(this);
    order->addButton(m_byFamily);
    order->addButton(m_byNumber);
    m_byFamily->setChecked(true);
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("Text1"));

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("  ترتيب برحسب :"), this));
    top->addWidget(m_byFamily);
    top->addWidget(m_byNumber);
    top->addSpacing(30);
    top->addWidget(new QLabel(QStringLiteral("جستجو:"), this));
    top->addWidget(m_search);

    m_new = commandButton(this, "NewCmd", "جديد", "تخصيص وام يا پس انداز جديد");
    QPushButton *correct = commandButton(this, "CorrectCmd", "نمايش و تصحيح", "نمايش و تصحيح");
    m_delete = commandButton(this, "cmdDelete", "حذف", "حذف ");
    QPushButton *find = commandButton(this, "Command1", "جستجو", "جستجو");
    QPushButton *exit = commandButton(this, "ExitCmd", "خروج", "خروج");
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {m_new, correct, m_delete, find, exit})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    connect(m_new, &QPushButton::clicked, this, &VamList::newGrant);
    connect(correct, &QPushButton::clicked, this, &VamList::showAndCorrect);
    connect(m_delete, &QPushButton::clicked, this, &VamList::deleteGrant);
    connect(find, &QPushButton::clicked, this, &VamList::search);
    connect(exit, &QPushButton::clicked, this, &VamList::reject);
    connect(m_byFamily, &QRadioButton::clicked, this, &VamList::orderChanged);
    connect(m_byNumber, &QRadioButton::clicked, this, &VamList::orderChanged);
    connect(m_search, &QLineEdit::textChanged, this, &VamList::searchTextChanged);
    connect(m_grid, &QTableView::doubleClicked, this, &VamList::showAndCorrect);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        if (!m_busy)
            m_list.setCurrent(current.row());
    });
    for (QWidget *child : {static_cast<QWidget *>(m_grid), static_cast<QWidget *>(m_search),
                           static_cast<QWidget *>(m_byFamily), static_cast<QWidget *>(m_byNumber)})
        child->installEventFilter(this);

    changeRows([this] { m_list.load(SearchFilter()); });
}

void VamList::changeRows(const std::function<void()> &change)
{
    m_busy = true;
    m_table->reset(change);
    m_busy = false;
    showCurrent();
}

void VamList::showCurrent()
{
    m_busy = true;
    // selectRow() would pick its column from the viewport edge, which a hidden right-to-left
    // grid does not have
    m_grid->selectionModel()->setCurrentIndex(m_table->index(m_list.current(), 0),
                                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_busy = false;
}

void VamList::orderChanged()
{
    const LoanGrantList::Order order = m_byNumber->isChecked() ? LoanGrantList::Order::Number : LoanGrantList::Order::FamilyName;
    changeRows([this, order] { m_list.setOrder(order); });
}

void VamList::searchTextChanged(const QString &text)
{
    const int found = m_list.find(text);
    if (found < 0)
        return;
    m_list.setCurrent(found);
    showCurrent();
    m_grid->scrollTo(m_table->index(found, 0), QAbstractItemView::PositionAtTop);
}

void VamList::newGrant()
{
    if (m_list.isNarrowed() || !m_list.canCreate())
        return;
    VamCode dialog(m_context, this);
    dialog.exec();
    if (!m_context.state.CodeAccepted)
        return;
    LoanGrant grant;
    changeRows([this, &dialog, &grant] { grant = m_list.appendNew(dialog.acceptedNumber()); });
    VamDetail detail(m_context, grant, true, this);
    detail.exec();
    const bool saved = m_context.state.DetailSaved;
    changeRows([this, saved] { m_list.settleNew(saved); });
}

void VamList::showAndCorrect()
{
    const std::optional<LoanGrant> grant = m_list.selected();
    if (!grant)
        return;
    VamDetail detail(m_context, *grant, false, this);
    detail.exec();
    if (m_context.state.DetailSaved) {
        m_list.refreshCurrent();
        m_table->rowChanged(m_list.current());
    }
    showCurrent();
}

void VamList::deleteGrant()
{
    if (m_list.isNarrowed())
        return;
    // the question is asked inside the reset: the rows stay as they are until the clerk answers
    changeRows([this] { m_list.deleteSelected(); });
}

void VamList::search()
{
    Search_VAM window(m_context, this);
    window.exec();
    changeRows([this] { m_list.load(m_context.state.SearchConditionFilter); });
    m_new->setEnabled(!m_list.isNarrowed());
    m_delete->setEnabled(!m_list.isNarrowed());
}

void VamList::keyPressEvent(QKeyEvent *event)
{
    if (!ListWindowKeys::handle(event, [this] { newGrant(); }, [this] { showAndCorrect(); }, m_grid))
        QDialog::keyPressEvent(event);
}

bool VamList::eventFilter(QObject *watched, QEvent *event)
{
    // the window sees its keys before its controls do
    if (event->type() == QEvent::KeyPress && ListWindowKeys::isListKey(static_cast<QKeyEvent *>(event)->key())) {
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
