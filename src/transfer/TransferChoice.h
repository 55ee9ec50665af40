#pragma once

#include "app/AppContext.h"
#include "family/EmployeePicks.h"
#include "payroll/ListEntry.h"
#include "storage/SearchFilter.h"
#include "transfer/TransferDestination.h"
#include "transfer/TransferSend.h"
#include "transfer/TransferStructures.h"

#include <vector>

// What the transfer window does, without a screen: the lists of History, the structures, the
// employees of the chosen month split into not chosen and chosen, and sending.
class TransferChoice
{
public:
    explicit TransferChoice(AppContext context);

    // Years that have a list, in History order without repeats; the lists of one year.
    std::vector<int> years() const { return m_years; }
    std::vector<ListEntry> months(int year) const;
    const QList<TransferStructures::Entry> &structures() const { return m_structures; }

    // Lists the month's employees (all, or those a filter selects, then all chosen).
    // False, the clerk told why, when its file cannot be read.
    bool openMonth(const ListEntry &list);
    bool select(const SearchFilter &filter);
    const std::optional<ListEntry> &month() const { return m_month; }

    EmployeePicks &picks() { return m_picks; }

    // The send of the chosen employees, top to bottom, in the structure of that code; empty,
    // the clerk told why, without a month or a structure.
    std::optional<TransferSend> prepare(int structureCode) const;

private:
    bool load(const SearchFilter &filter);

    AppContext m_context;
    std::vector<ListEntry> m_lists;
    std::vector<int> m_years;
    QList<TransferStructures::Entry> m_structures;
    std::optional<ListEntry> m_month;
    EmployeePicks m_picks;
};
