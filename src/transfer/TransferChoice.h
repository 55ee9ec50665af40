#pragma once

#include "app/AppContext.h"
#include "payroll/MonthChoice.h"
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

    // The lists of History and the employee lists (MonthChoice); the shortcuts below are its own.
    MonthChoice &monthChoice() { return m_months; }
    const std::vector<int> &years() const { return m_months.years(); }
    std::vector<ListEntry> months(int year) const { return m_months.months(year); }
    const QList<TransferStructures::Entry> &structures() const { return m_structures; }

    // Lists the month's employees (all, or those a filter selects, then all chosen).
    // False, the clerk told why, when its file cannot be read.
    bool openMonth(const ListEntry &list) { return m_months.openMonth(list); }
    bool select(const SearchFilter &filter) { return m_months.select(filter); }
    const std::optional<ListEntry> &month() const { return m_months.month(); }

    EmployeePicks &picks() { return m_months.picks(); }

    // The send of the chosen employees, top to bottom, in the structure of that code; empty,
    // the clerk told why, without a month or a structure.
    std::optional<TransferSend> prepare(int structureCode) const;

private:
    AppContext m_context;
    MonthChoice m_months;
    QList<TransferStructures::Entry> m_structures;
};
