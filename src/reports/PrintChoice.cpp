#include "reports/PrintChoice.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "common/Calendar.h"
#include "payroll/ListHistory.h"
#include "payroll/MonthFile.h"
#include "storage/EmployeeSelection.h"
#include "storage/SelectedMonthRows.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"

#include <QFileInfo>

namespace {

const QString NobodyText = QStringLiteral("هيچ كارمندي جهت چاپ گزارش انتخاب نشده است");
const QString NoReportText = QStringLiteral("امكان چاپ گزارش وجود ندارد");
const QString NoPayslipText = QStringLiteral("امكان چاپ فيش وجود ندارد");

QString monthOfYear(int month, int year)
{
    return Calendar::MonthName(month) + QStringLiteral(" ماه سال ") + QStringLiteral(" ") + QString::number(year);
}

} // namespace

PrintChoice::PrintChoice(AppContext context, PrintRequest::Kind kind, PrintAction action)
    : m_context(context)
    , m_kind(kind)
    , m_action(std::move(action))
{
    try {
        m_lists = ListHistory::entries(context.data.base());
        m_definitions = PrintColumns::list(context.data.base(), definitionTable());
    } catch (const StorageError &error) {
        context.messages.showMessage(WriteBoundary::refusedText(error));
    }
    for (const ListEntry &list : m_lists)
        if (m_years.empty() || m_years.back() != list.Year)
            m_years.push_back(list.Year);
    if (m_lists.empty() || m_definitions.empty())
        m_canPrint = false;
}

QString PrintChoice::firstStepHint() const
{
    if (!m_definitions.empty())
        return QString();
    if (m_kind == PrintRequest::Kind::Payslips)
        return QStringLiteral("هنوز هيچ فيش حقوقي تعريف نشده است: از منوي «تعاريف» گزينه «فيش حقوقي» را باز كنيد و فيشي بسازيد. "
                              "جمع حقوق و مزايا، جمع كسورات و خالص پرداختي تنها وقتي چاپ ميشوند كه ستونهايي با فرمول آنها "
                              "(«تعاريف» ← «فرمول هاي محاسباتي» و «نحوه محاسبات ستونها») در «جمع بخش 1»، «جمع بخش 2» و «باقيمانده» فيش آمده باشند.");
    return QStringLiteral("هنوز هيچ گزارشي تعريف نشده است: از منوي «تعاريف» گزينه «گزارش ها» را باز كنيد و گزارشي بسازيد.");
}

QString PrintChoice::definitionTable() const
{
    return m_kind == PrintRequest::Kind::Payslips ? QStringLiteral("Fish_Def") : QStringLiteral("REPORT");
}

PrintRows::Table PrintChoice::workTable() const
{
    return m_kind == PrintRequest::Kind::Payslips ? PrintRows::Table::Payslips : PrintRows::Table::ListPrint;
}

std::vector<ListEntry> PrintChoice::months(int year) const
{
    std::vector<ListEntry> of;
    for (const ListEntry &list : m_lists)
        if (list.Year == year)
            of.push_back(list);
    return of;
}

void PrintChoice::chooseDefinition(int row)
{
    // by the row chosen, never by the name: one name may begin another
    if (row >= 0 && row < int(m_definitions.size())) {
        m_definition = m_definitions[size_t(row)].number;
        return;
    }
    m_definition.reset();
    m_canPrint = false;
    m_context.messages.showTimedMessage(m_kind == PrintRequest::Kind::Payslips ? NoPayslipText : NoReportText);
}

bool PrintChoice::openMonth(const ListEntry &list)
{
    m_month = list;
    m_context.state.PrintYear = int16_t(list.Year);
    m_context.state.PrintMonth = int16_t(list.Month);
    return load({});
}

bool PrintChoice::openReferenceList()
{
    m_month.reset();
    m_listed = true;
    return load({});
}

bool PrintChoice::select(const SearchFilter &filter)
{
    if ((!m_month && !m_listed) || filter.isEmpty())
        return false;
    if (!load(filter))
        return false;
    m_picks.chooseAll();
    return true;
}

bool PrintChoice::load(const SearchFilter &filter)
{
    const QString columns = QStringLiteral("SELECT ") + EmployeePicks::Columns + QStringLiteral(" FROM RefList");
    try {
        if (m_month) {
            Database file = MonthFile::open(m_context.data.paths(), *m_month, Database::Mode::ReadOnly);
            SelectedMonthRows selected(file, m_context.data.paths().baseDatabase(), columns, filter);
            m_picks.resetFrom(selected.query());
        } else {
            Database &base = m_context.data.base();
            const SqlCondition condition = EmployeeSelection::condition(base, filter);
            Statement select = base.prepare(columns + (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition.sql)
                                            + QStringLiteral(" ORDER BY rowid"));
            condition.bindTo(select);
            m_picks.resetFrom(select);
        }
    } catch (const StorageError &error) {
        m_picks.reset({});
        m_context.messages.showMessage(WriteBoundary::refusedText(error));
        return false;
    }
    return true;
}

void PrintChoice::setSpan(Month from, Month to)
{
    m_from = from;
    m_to = to;
}

std::vector<PrintChoice::Month> PrintChoice::spanMonths(Month from, Month to)
{
    std::vector<Month> months;
    for (int year = from.year; year <= to.year; ++year) {
        const int first = year == from.year ? from.month : 1;
        const int last = year == to.year ? to.month : 12;
        for (int month = first; month <= last; ++month)
            months.push_back({year, month});
    }
    return months;
}

bool PrintChoice::print(QWidget *parent)
{
    if (m_picks.chosen().empty()) {
        m_context.messages.showTimedMessage(NobodyText);
        return false;
    }
    if (!m_canPrint || !m_definition)
        return false;
    Database &base = m_context.data.base();
    const DataPaths paths = m_context.data.paths();
    PrintRequest request;
    request.kind = m_kind;
    request.definition = *m_definition;
    request.parent = parent;
    WriteBoundary boundary(m_context.messages);
    const bool written = boundary.run(base, [&] {
        PrintRows rows(workTable(), PrintColumns::read(base, definitionTable(), *m_definition));
        rows.start(base, m_picks.chosen());
        if (m_kind == PrintRequest::Kind::PeriodReport) {
            rows.zeroFigures();
            for (const Month &month : spanMonths(m_from, m_to)) {
                const QString path = paths.monthFile(month.year, month.month);
                if (!QFileInfo::exists(path))
                    continue;   // a month without a list adds nothing
                Database file = MonthFile::openFile(path, Database::Mode::ReadOnly);
                rows.addMonth(file);
                request.monthFile = path;
                request.year = month.year;
                request.month = month.month;
            }
        } else if (m_month) {
            request.monthFile = MonthFile::path(paths, *m_month);
            request.year = m_month->Year;
            request.month = m_month->Month;
            if (m_noFigures) {
                rows.blankFigures();
            } else {
                Database file = MonthFile::open(paths, *m_month, Database::Mode::ReadOnly);
                rows.copyMonth(file);
            }
        }
        rows.write(base);
    });
    if (!written)
        return false;
    if (m_kind == PrintRequest::Kind::PeriodReport)
        m_context.state.PeriodCaption = QStringLiteral("گزارش جمعي از ") + monthOfYear(m_from.month, m_from.year) + QStringLiteral(" تا ")
                                        + monthOfYear(m_to.month, m_to.year);
    else
        m_context.state.PeriodCaption = monthOfYear(request.month, request.year);
    if (m_action)
        m_action(request);
    return true;
}

void PrintChoice::close()
{
    WriteBoundary boundary(m_context.messages);
    boundary.run(m_context.data.base(), [&] { PrintRows::empty(m_context.data.base(), workTable()); });
}
