/*
 * Builds the printing dialog for one of three request kinds: month report, period report or
 * payslips. The dialog passes the clerk's choices to the PrintChoice it owns, which holds the
 * logic and calls the window action on print. The kind decides the object name and titles, whether
 * a second month chooser for a span exists, and whether the no-figures box is shown. Construction
 * fills the employee panel from the reference list (period) or from the start chooser's list, then
 * chooses the first definition. print pushes the span and the no-figures flag into the choice
 * first, and done closes the choice before the dialog ends.
 */
#include "reports/ui/PrintWindow.h"

#include "app/WorkingState.h"
#include "family/ui/EmployeePickPanel.h"
#include "payroll/ui/MonthChooser.h"
#include "personnel/ui/Search_PRN.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A button that is not auto-default is not pressed by Enter in a field, so Enter never prints or
// exits by accident.
QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

PrintWindow::PrintWindow(AppContext context, PrintRequest::Kind kind, PrintActions::WindowAction action, QWidget *parent)
    : QDialog(parent)
    , m_context(context)
    , m_choice(context, kind, PrintActions::over(std::move(action), this))
{
    const bool period = kind == PrintRequest::Kind::PeriodReport;
    const bool payslips = kind == PrintRequest::Kind::Payslips;
    // Each kind gets its own object name: payslips, period report or month report.
    setObjectName(payslips ? QStringLiteral("FishRptFRM") : period ? QStringLiteral("PrintTermRptFRM") : QStringLiteral("PrintRptFRM"));
    setWindowTitle(payslips ? QStringLiteral("چاپ فيش حقوقي") : QStringLiteral("چاپ گزارشات"));
    setLayoutDirection(Qt::RightToLeft);

    using Start = MonthChooser::Start;
    // a period starts at the first list and ends at the last; a month opens the last list
    m_from = new MonthChooser(m_choice.monthChoice(), period ? Start::First : Start::Last, this);
    auto *dates = new QGroupBox(period ? QStringLiteral("محدودة گزارش") : QStringLiteral("تاريخ ليست"), this);
    auto *dateRow = new QHBoxLayout(dates);
    dateRow->addWidget(new QLabel(period ? QStringLiteral("از سال:") : QStringLiteral("سال:"), dates));
    dateRow->addWidget(m_from->years());
    dateRow->addWidget(new QLabel(QStringLiteral("ماه:"), dates));
    dateRow->addWidget(m_from->months());
    if (period) {
        // Only a period gets an end chooser. m_to stays null otherwise, and print relies on that
        // to tell a period from the other kinds.
        m_to = new MonthChooser(m_choice.monthChoice(), Start::Last, this, QStringLiteral("ToYearCombo"), QStringLiteral("ToMonthCombo"));
        dateRow->addSpacing(16);
        dateRow->addWidget(new QLabel(QStringLiteral("تا سال:"), dates));
        dateRow->addWidget(m_to->years());
        dateRow->addWidget(new QLabel(QStringLiteral("ماه:"), dates));
        dateRow->addWidget(m_to->months());
    }

    m_definition = combo(payslips ? QStringLiteral("FishCombo") : QStringLiteral("ReportCombo"));
    m_definition->setMinimumContentsLength(24);
    // Each item carries its definition number as user data. chooseDefinition receives the row
    // index, not the number.
    for (const PrintColumns::Entry &entry : m_choice.definitions())
        m_definition->addItem(entry.name, qlonglong(entry.number));
    auto *kindBox = new QGroupBox(payslips ? QStringLiteral("نوع فيش") : period ? QStringLiteral("نوع گزارش :") : QStringLiteral("نوع گزارش"), this);
    (new QHBoxLayout(kindBox))->addWidget(m_definition);

    m_lists = new EmployeePickPanel(m_choice.picks(),
                                    payslips ? QStringLiteral("ليست كارمندان جهت چاپ فيش حقوقي:") : QStringLiteral("ليست كارمندان جهت چاپ گزارش:"),
                                    this);

    auto *select = button(this, QStringLiteral("SelectCmd"), QStringLiteral("انتخاب مجموعة كارمندان"));
    connect(select, &QPushButton::clicked, this, &PrintWindow::selectByCondition);
    QGroupBox *orderBox = m_lists->orderBox(payslips ? QStringLiteral("  ترتيب برحسب :") : QStringLiteral("ترتيب بر حسب:"), this);

    m_print = button(this, QStringLiteral("PRNCmd"), QStringLiteral("چاپ"));
    connect(m_print, &QPushButton::clicked, this, &PrintWindow::print);
    auto *exit = button(this, QStringLiteral("ExitCmd"), QStringLiteral("خروج"));
    connect(exit, &QPushButton::clicked, this, &PrintWindow::reject);

    auto *top = new QHBoxLayout;
    top->addWidget(dates);
    top->addWidget(kindBox, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(select);
    bottom->addWidget(orderBox);
    // Only a month report offers the no-figures box. For the other kinds m_noFigures stays null,
    // and print then passes false.
    if (kind == PrintRequest::Kind::MonthReport) {
        m_noFigures = new QCheckBox(QStringLiteral("بدون ارقام"), this);
        m_noFigures->setObjectName(QStringLiteral("chkNoNumber"));
        bottom->addWidget(m_noFigures);
    }
    bottom->addStretch();
    bottom->addWidget(m_print);
    bottom->addWidget(exit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The hint label is added only when the choice returns a non-empty hint.
    if (const QString hint = m_choice.firstStepHint(); !hint.isEmpty()) {
        auto *firstStep = new QLabel(hint, this);
        firstStep->setObjectName(QStringLiteral("FirstStepHint"));
        firstStep->setWordWrap(true);
        firstStep->setStyleSheet(QStringLiteral("QLabel { background: #fff8dc; border: 1px solid #d8c48a; padding: 6px; }"));
        layout->addWidget(firstStep);
    }
    layout->addWidget(m_lists, 1);
    layout->addLayout(bottom);
    resize(900, 600);

    if (period) {
        // a period lists the reference list; it reads its span only on printing
        m_choice.openReferenceList();
        m_lists->refresh();
    } else {
        // A month or payslip window hands the panel to the start chooser, which was set above to
        // start at the last list.
        m_from->openInto(m_lists);
    }
    // The handler is connected after the items are added, so filling the combo does not call
    // chooseDefinition. After that, the print button follows canPrint on every change.
    connect(m_definition, &QComboBox::currentIndexChanged, this, [this](int row) {
        m_choice.chooseDefinition(row);
        m_print->setEnabled(m_choice.canPrint());
    });
    // With no definitions, none is chosen and the combo is disabled. The print button then depends
    // only on canPrint.
    if (m_definition->count() > 0)
        m_choice.chooseDefinition(0);
    m_definition->setEnabled(m_definition->count() > 0);
    m_print->setEnabled(m_choice.canPrint());
}

QComboBox *PrintWindow::combo(const QString &name)
{
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->setMinimumContentsLength(6);
    return box;
}

void PrintWindow::selectByCondition()
{
    Search_PRN search(m_context, this);
    search.exec();
    // The filter is read from the shared working state after the search closes. An empty filter
    // leaves the selection and lists as they were.
    if (m_context.state.SearchConditionFilter.isEmpty())
        return;
    m_choice.select(m_context.state.SearchConditionFilter);
    m_lists->refresh();
}

void PrintWindow::print()
{
    m_choice.setNoFigures(m_noFigures && m_noFigures->isChecked());
    // Only a period window has m_to. A chooser with no current entry sends year 0 and month 0 for
    // that end.
    if (m_to) {
        const std::optional<ListEntry> from = m_from->current(), to = m_to->current();
        m_choice.setSpan({from ? from->Year : 0, from ? from->Month : 0}, {to ? to->Year : 0, to ? to->Month : 0});
    }
    m_choice.print();
}

void PrintWindow::done(int result)
{
    // accept, reject and closing the window all pass through done, so the choice is closed on
    // every way out.
    m_choice.close();
    QDialog::done(result);
}
