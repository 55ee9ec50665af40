/*
 * Reads History once, when it is built, and keeps the lists and their years for the window.
 * Opening a month or the reference list records which one is open, and load then fills the picks
 * from it. select loads the same source again through the filter and then chooses every employee
 * it finds.
 */
#include "payroll/MonthChoice.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "payroll/EmployeePickStore.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthFile.h"
#include "storage/DataLink.h"
#include "storage/SearchFilter.h"
#include "storage/StorageError.h"

MonthChoice::MonthChoice(AppContext context)
    : m_context(context)
{
    try {
        m_lists = HistoryStore::entries(context.data.base());
    } catch (const StorageError &error) {
        context.messages.showMessage(WriteBoundary::refusedText(error));
    }
    // A year is added only when it differs from the year before it, so repeats are dropped when
    // History's rows of a year lie together; for example, 1402, 1402, 1403 gives 1402, 1403.
    for (const ListEntry &list : m_lists)
        if (m_years.empty() || m_years.back() != list.Year)
            m_years.push_back(list.Year);
}

std::vector<ListEntry> MonthChoice::months(int year) const
{
    std::vector<ListEntry> of;
    for (const ListEntry &list : m_lists)
        if (list.Year == year)
            of.push_back(list);
    return of;
}

bool MonthChoice::openMonth(const ListEntry &list)
{
    m_month = list;
    m_referenceList = false;
    return load({});
}

bool MonthChoice::openReferenceList()
{
    m_month.reset();
    m_referenceList = true;
    return load({});
}

bool MonthChoice::select(const SearchFilter &filter)
{
    if (!isOpen() || filter.isEmpty())
        return false;
    if (!load(filter))
        return false;
    m_picks.chooseAll();
    return true;
}

bool MonthChoice::load(const SearchFilter &filter)
{
    try {
        if (m_month) {
            // Opened read-only, although openFile may still bring an older file up to date before
            // it reads it.
            Database file = MonthFile::open(m_context.data.paths(), *m_month, Database::Mode::ReadOnly);
            m_picks.reset(EmployeePickStore::ofMonth(file, m_context.data.paths().baseDatabase(), filter));
        } else {
            m_picks.reset(EmployeePickStore::ofReferenceList(m_context.data.base(), filter));
        }
    } catch (const StorageError &error) {
        // Both lists are emptied, so a failed open never leaves the previous month's employees on
        // show.
        m_picks.reset({});
        m_context.messages.showMessage(WriteBoundary::refusedText(error));
        return false;
    }
    return true;
}
