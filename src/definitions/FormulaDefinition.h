#pragma once

#include "definitions/FormulaList.h"
#include "app/AppContext.h"

#include <QString>
#include <QStringList>

class GroupColumnFile;

// What the formula window does: its lists, the selection of a formula by name, the test,
// new formula and save, and the assignment of the saved formula to a group column.
class FormulaDefinition
{
public:
    // target and position name the group column to assign to, when the window was opened
    // from the column-calculation window; without a target the window stands alone.
    FormulaDefinition(AppContext context, GroupColumnFile *target = nullptr, int position = 0);

    // Fills the lists; returns the combo entry to select first (-1 for none).
    int open();

    const QStringList &variableNames() const { return m_variableNames; }
    const QStringList &columnNames() const { return m_columnNames; }
    const QStringList &entries() const { return m_entries; }

    // The combo entry chosen (entry -1 for typed text): makes the first formula of that name current.
    void select(const QString &comboText, int entry = -1);
    int selectedEntry() const { return m_selectedEntry; }
    bool hasCurrent() const { return m_current >= 0; }
    QString currentBody() const;

    bool okEnabled() const { return m_okEnabled; }
    bool listsEnabled() const { return m_listsEnabled; }
    void textChanged() { m_okEnabled = false; }

    // The text with a list entry added at its end.
    static QString appendName(const QString &text, const QString &entry);

    struct Selection
    {
        int start = 0;
        int length = 0;
    };
    // Tests the text; on failure the part of it to select.
    std::optional<Selection> test(const QString &text);

    // Returns the new formula's combo entry; -1 when the database refused it (the clerk was told).
    int newFormula();
    // Saves text under the combo's name; selectedEntry() tells the entry selected afterwards.
    // False when nothing was saved; a refusal of the database was told to the clerk.
    bool save(const QString &comboText, const QString &text);

private:
    // Writes the formula and, when assignedPlace is set, the group column's assignment.
    bool store(const FormulaList::Formula &formula, int assignedPlace);
    int findFormula(const QString &name) const;

    AppContext m_context;
    GroupColumnFile *m_target;
    int m_position;
    bool m_fromColumn = false;
    FormulaList m_list;
    QStringList m_variableNames;
    QStringList m_columnNames;
    QStringList m_entries;
    int m_current = -1;
    int m_selectedEntry = -1;
    bool m_okEnabled = false;
    bool m_listsEnabled = false;
};
