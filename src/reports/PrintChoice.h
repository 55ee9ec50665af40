#pragma once

#include "app/AppContext.h"
#include "payroll/MonthChoice.h"
#include "reports/PrintColumns.h"
#include "reports/PrintRequest.h"
#include "reports/PrintRows.h"
#include "storage/SearchFilter.h"

#include <optional>
#include <vector>

// What a printing window does, without a screen: the lists of History, the definitions, the
// employees split into not chosen and chosen, collecting the work table and handing the
// print step its request. A month report and payslips read one month file; a period report
// lists the employees of the current reference list and sums the month files of a span.
class PrintChoice
{
public:
    struct Month
    {
        int year = 0;
        int month = 0;
    };

    PrintChoice(AppContext context, PrintRequest::Kind kind, PrintAction action);

    PrintRequest::Kind kind() const { return m_kind; }
    // The lists of History and the employee lists (MonthChoice); the shortcuts below are its own.
    MonthChoice &monthChoice() { return m_months; }
    const std::vector<int> &years() const { return m_months.years(); }
    std::vector<ListEntry> months(int year) const { return m_months.months(year); }
    const std::vector<PrintColumns::Entry> &definitions() const { return m_definitions; }
    // What the clerk must do first when there is no definition of this window's kind, naming
    // the menu items of the definition windows; empty when there is one.
    QString firstStepHint() const;

    // False once printing was refused for this window's life: no list, no definition, or a
    // definition that is not there.
    bool canPrint() const { return m_canPrint; }
    // Chooses the definition of that row of definitions(); telling the clerk when there is none.
    void chooseDefinition(int row);
    std::optional<int64_t> definition() const { return m_definition; }

    // Lists the month's employees (a month report, payslips) or the reference list's (a
    // period); the chosen list starts empty. False, the clerk told why, when it cannot be read.
    bool openMonth(const ListEntry &list) { return m_months.openMonth(list); }
    bool openReferenceList() { return m_months.openReferenceList(); }
    // Narrows the list to the employees the filter selects and chooses them all.
    bool select(const SearchFilter &filter) { return m_months.select(filter); }

    EmployeePicks &picks() { return m_months.picks(); }
    void setNoFigures(bool none) { m_noFigures = none; }
    // The span of a period report, both ends included.
    void setSpan(Month from, Month to);

    // Collects the chosen employees into the work table and calls the print action with the
    // request, its period caption included; false, the clerk told why, when nothing was chosen
    // or the table could not be written.
    bool print();
    // Empties the work table (the window is closing).
    void close();

    // The months of a span in order, from month 1 to 12 of each year between its ends.
    static std::vector<Month> spanMonths(Month from, Month to);

private:
    QString definitionTable() const;
    PrintRows::Table workTable() const;

    AppContext m_context;
    PrintRequest::Kind m_kind;
    PrintAction m_action;
    MonthChoice m_months;
    std::vector<PrintColumns::Entry> m_definitions;
    std::optional<int64_t> m_definition;
    bool m_canPrint = true;
    bool m_noFigures = false;
    Month m_from, m_to;
};
