#pragma once

#include "app/AppContext.h"
#include "family/EmployeePicks.h"
#include "payroll/ListEntry.h"

#include <optional>
#include <vector>

class SearchFilter;

// The month chooser of the printing, transfer and backup windows, without a screen: the
// years and months that have a list in History, and the employees of the chosen month (or of
// the reference list) in two lists, not chosen and chosen.
class MonthChoice
{
public:
    // Reads History; when it cannot be read the clerk is told why and there is no list.
    explicit MonthChoice(AppContext context);

    // Every list in History order; the years that have one, without repeats; one year's lists.
    const std::vector<ListEntry> &lists() const { return m_lists; }
    const std::vector<int> &years() const { return m_years; }
    std::vector<ListEntry> months(int year) const;

    // Lists the month's employees (or the reference list's), none chosen. False, the clerk
    // told why and both lists empty, when the file cannot be read.
    bool openMonth(const ListEntry &list);
    bool openReferenceList();
    // Narrows the open list to the employees the filter selects and chooses them all; false
    // with nothing open or an empty filter.
    bool select(const SearchFilter &filter);

    // The month open; none before one is opened or while the reference list is.
    const std::optional<ListEntry> &month() const { return m_month; }
    bool isOpen() const { return m_month || m_referenceList; }

    EmployeePicks &picks() { return m_picks; }
    const EmployeePicks &picks() const { return m_picks; }

private:
    bool load(const SearchFilter &filter);

    AppContext m_context;
    std::vector<ListEntry> m_lists;
    std::vector<int> m_years;
    std::optional<ListEntry> m_month;
    bool m_referenceList = false;
    EmployeePicks m_picks;
};
