/*
 * Builds the dialog for correcting the last monthly list: a title, the month-days box, a grid over
 * the model's table, four command buttons and a progress bar. Every change of the model's rows
 * goes through the grid's changeRows. The constructor opens the model that way and stops early
 * when it cannot, which leaves isOpen false. The correction window, calculate-all and the employee
 * search each end by passing a row change to the grid. The month-days box writes its value back to
 * the model only once the list has opened.
 */
#include "payroll/ui/MonthListfrm.h"

#include "app/WorkingState.h"
#include "family/ui/ListCommandButton.h"
#include "family/ui/RegisterGrid.h"
#include "payroll/ui/MonthDTLPerson.h"
#include "family/ui/ProgressRepaint.h"
#include "personnel/ui/Search_EMP.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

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

    m_grid = new RegisterGrid(m_model.table(),
                              {QStringLiteral("نام خانوادگي"), QStringLiteral("شماره كارمندي"),
                               QStringLiteral("فقط كارمندان يافته شده در جستجو نمايش داده مي‌شوند"),
                               QStringLiteral("نمايش همه كارمندان")},
                              this);

    m_monthDays = new QComboBox(this);
    m_monthDays->setObjectName(QStringLiteral("cbMonthDays"));
    // Only 30 and 31 are offered. If the state's MonthDays set later is neither, setCurrentText
    // finds no matching item and leaves the box unchanged.
    m_monthDays->addItems({QStringLiteral("30"), QStringLiteral("31")});
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("PB1"));
    m_progress->hide();

    auto *days = new QHBoxLayout;
    days->addWidget(new QLabel(QStringLiteral("روزهاي ماه احکام:"), this));
    days->addWidget(m_monthDays);
    days->addStretch();

    QPushButton *correct = listCommandButton(this, "CorrectCmd", QStringLiteral("نمايش و تصحيح"), QStringLiteral("نمايش و تصحيح"));
    QPushButton *all = listCommandButton(this, "AllCalculatetionCmd", QStringLiteral("محاسبه همه"),
                                     QStringLiteral("انجام محاسبات حقوق همه افراد"));
    QPushButton *find = listCommandButton(this, "Command2", QStringLiteral("جستجو"), QStringLiteral("جستجو"));
    QPushButton *exit = listCommandButton(this, "ExitCmd", QStringLiteral("خروج"), QStringLiteral("خروج"));
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {correct, all, find, exit})
        buttons->addWidget(button);
    // A stretch factor of 1 lets the bar take whatever width the four buttons leave in the row.
    buttons->addWidget(m_progress, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addLayout(days);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);

    connect(correct, &QPushButton::clicked, this, &MonthListfrm::correctEmployee);
    connect(all, &QPushButton::clicked, this, &MonthListfrm::calculateAll);
    connect(find, &QPushButton::clicked, this, &MonthListfrm::search);
    connect(exit, &QPushButton::clicked, this, &MonthListfrm::reject);
    connect(m_grid, &RegisterGrid::activated, this, &MonthListfrm::correctEmployee);
    // no new rows here: Insert does nothing
    m_grid->setListKeys([] {}, [this] { correctEmployee(); });
    // The grid becomes the box's event filter, so the grid sees the box's events before the box
    // does.
    m_monthDays->installEventFilter(m_grid);

    // Opening runs as a row change of the grid. When it fails, the constructor returns before the
    // title, the days and the days signal are set, and registerMonthlyListWindows then never
    // executes the dialog.
    m_grid->changeRows([this] { m_open = m_model.open(); });
    if (!m_open)
        return;
    m_title->setText(m_model.title());
    m_monthDays->setCurrentText(QString::number(m_context.state.MonthDays));
    // This is connected only after the stored value is selected, so selecting it does not write it
    // back to the model. Later choices pass 30 or 31 to the model.
    connect(m_monthDays, &QComboBox::currentTextChanged, this, [this](const QString &days) { m_model.setMonthDays(days.toInt()); });
}

MonthListfrm::~MonthListfrm()
{
    // the grid reads the rows of m_model, which go before QDialog deletes its children
    delete m_grid;
}

void MonthListfrm::correctEmployee()
{
    // With no selected employee, as in an empty list, no window opens.
    if (!m_model.selectedCode())
        return;
    // The detail window gets this same model, so its moves and saves act on the rows this grid
    // shows.
    MonthDTLPerson detail(m_context, m_model, this);
    detail.exec();
    // prev/next may have moved the current row and saves may have changed any of the rows visited
    m_grid->changeRows([] {});
}

void MonthListfrm::calculateAll()
{
    ProgressRepaint progress(m_progress);
    // The calculation reports through the callback of progress, which is tied to m_progress.
    m_grid->changeRows([this, &progress] { m_model.calculateAll(progress.callback()); });
}

void MonthListfrm::search()
{
    Search_EMP window(m_context, this);
    window.exec();
    // The rows are reloaded with the search window's condition however that window was closed.
    // Unlike the reference list, no narrowed marker is set here.
    m_grid->changeRows([this] { m_model.load(m_context.state.SearchConditionFilter); });
}
