/*
 * Keeps the formula window's state between calls: the variable, column and formula name lists, the
 * current formula and entry, and whether OK and the lists are enabled. open() must run first to
 * load the lists. select() then picks the current formula by name, and test() checks text through
 * the shared evaluator. newFormula() and save() write through WriteBoundary and reload the list.
 * When built with a group column target, save() also assigns the saved formula's place to that
 * column in the same transaction.
 */
#include "definitions/FormulaDefinition.h"

#include "app/WriteBoundary.h"
#include "common/PersianText.h"
#include "definitions/CalculationTexts.h"
#include "definitions/ColumnTitleStore.h"
#include "definitions/FormulaTableStore.h"
#include "definitions/GroupColumnFile.h"
#include "formula/FormulaEvaluator.h"
#include "formula/FormulaNames.h"
#include "formula/FormulaStore.h"
#include "app/Messages.h"
#include "storage/AttachedFile.h"
#include "storage/DataLink.h"
#include "storage/Transaction.h"

namespace {

bool sameName(const QString &a, const QString &b)
{
    // Used by findFormula; save() instead compares trimmed names case-insensitively.
    return FormulaNames::key(a) == FormulaNames::key(b);
}

} // namespace

FormulaDefinition::FormulaDefinition(AppContext context, GroupColumnFile *target, int position)
    : m_context(context), m_target(target), m_position(position)
{
}

int FormulaDefinition::open()
{
    // A target given at construction turns on the column assignment in save().
    m_fromColumn = m_target != nullptr;
    Database &base = m_context.data.base();
    m_variableNames.clear();
    for (const auto &[name, value] : FormulaStore::variables(base))
        m_variableNames << name;
    m_columnNames = ColumnTitleStore::activeNames(base);
    m_list = FormulaList::load(base);
    for (const FormulaList::Formula &formula : m_list.formulas())
        m_entries << PersianText::trimmedRight(formula.Name);

    if (m_fromColumn) {
        const std::optional<GroupColumn> column = m_target->column(m_position);
        // A column with no formula, or with Formul 0, selects nothing; for example, Formul 3 with
        // five entries selects entry 2.
        const int formul = column && column->Formul ? *column->Formul : 0;
        // A place beyond the list also gives -1.
        return formul > 0 && formul <= m_entries.size() ? formul - 1 : -1;
    }
    // Standing alone, the window preselects the first formula when any exist.
    return m_entries.isEmpty() ? -1 : 0;
}

int FormulaDefinition::findFormula(const QString &name) const
{
    const QString wanted = PersianText::trimmedRight(name);
    for (int i = 0; i < m_list.size(); ++i)
        if (sameName(m_list.formulas()[size_t(i)].Name, wanted))
            return i;
    return -1;
}

void FormulaDefinition::select(const QString &comboText, int entry)
{
    // pending edits of the previous formula are dropped: the stored body is shown again
    m_current = findFormula(comboText);
    // Typed text is looked up among the entries in its trimmed form, giving -1 when it is absent.
    m_selectedEntry = entry >= 0 ? entry : int(m_entries.indexOf(PersianText::trimmedRight(comboText)));
    // An unknown name leaves no current formula and disables OK, but the lists are still enabled.
    if (m_current < 0) {
        m_context.messages.showTimedMessage(CalculationTexts::NoSuchFormula());
        m_okEnabled = false;
    } else {
        m_okEnabled = true;
    }
    m_listsEnabled = true;
}

QString FormulaDefinition::currentBody() const
{
    return m_current >= 0 ? m_list.formulas()[size_t(m_current)].Body : QString();
}

QString FormulaDefinition::appendName(const QString &text, const QString &entry)
{
    return PersianText::trimmedRight(text) + PersianText::trimmedRight(entry);
}

std::optional<FormulaDefinition::Selection> FormulaDefinition::test(const QString &text)
{
    // Empty text or no current formula shows a message and returns nothing to select.
    if (PersianText::trimmedRight(text).isEmpty() || m_current < 0) {
        m_context.messages.showTimedMessage(CalculationTexts::NoFormula());
        return std::nullopt;
    }
    FormulaEvaluator &evaluator = *m_context.evaluator;
    // names as they are now: variables or columns may have changed since the window opened
    const FormulaNames names = FormulaNames::load(m_context.data.base());
    // OK stays enabled only after a passing test; textChanged() turns it off again.
    m_okEnabled = evaluator.CheckFormula(text, names, m_context.messages);
    if (m_okEnabled) {
        m_context.messages.showTimedMessage(CalculationTexts::FormulaAcceptable());
        return std::nullopt;
    }
    Selection selection;
    // The refused part spans the last name and number the evaluator read, ending two characters
    // before its position; for example, position 10 with name length 3 and number length 0 gives
    // start 5, length 3.
    selection.length = evaluator.nameLength() + evaluator.numberLength();
    selection.start = evaluator.position() - selection.length - 2;
    if (selection.start < 0) { // the very first character was refused
        // Clamped at the start: start -2 with length 3 becomes start 0 with length 1.
        selection.length = std::max(0, selection.length + selection.start);
        selection.start = 0;
    }
    return selection;
}

int FormulaDefinition::newFormula()
{
    Database &base = m_context.data.base();
    FormulaList::Formula added;
    // A refused write leaves the list and the entries untouched.
    if (!WriteBoundary(m_context.messages).run(base, [&] { added = FormulaList::addNew(base); }))
        return -1;
    // Reloaded so the new row's place comes from the database.
    m_list = FormulaList::load(base);
    m_entries << PersianText::trimmedRight(added.Name);
    // Selecting the new last entry makes the added formula current.
    select(added.Name, int(m_entries.size()) - 1);
    return m_selectedEntry;
}

bool FormulaDefinition::save(const QString &comboText, const QString &text)
{
    if (m_current < 0)
        return false;
    // A copy; the list itself changes only on the reload below.
    FormulaList::Formula formula = m_list.formulas()[size_t(m_current)];
    const QString trimmedRemembered = PersianText::trimmedRight(formula.Name);
    formula.Name = comboText;
    formula.Body = text;
    int entry = -1;
    // The entry is found by the name as stored before this edit, so a renamed formula keeps its
    // combo entry.
    for (int i = 0; i < m_entries.size() && entry < 0; ++i)
        if (m_entries[i].compare(trimmedRemembered, Qt::CaseInsensitive) == 0)
            entry = i;
    // When no entry matches the stored name, the selected entry is assigned instead.
    const int assigned = entry >= 0 ? entry : m_selectedEntry;
    // Only a window opened from a column assigns, to place entry + 1; standing alone, the place is
    // 0 and only the formula row is saved.
    if (!store(formula, m_fromColumn && assigned >= 0 ? assigned + 1 : 0))
        return false;
    m_list = FormulaList::load(m_context.data.base());
    m_context.messages.showTimedMessage(CalculationTexts::FormulaSaved());
    if (entry >= 0) {
        // The entry takes the combo text as given, without right-trimming.
        m_entries[entry] = comboText;
        select(comboText, entry);
    }
    return true;
}

bool FormulaDefinition::store(const FormulaList::Formula &formula, int assignedPlace)
{
    Database &base = m_context.data.base();
    // Without a place, only the formula row is written.
    if (assignedPlace <= 0)
        return WriteBoundary(m_context.messages).run(base, [&] { FormulaList::save(base, formula); });
    // the formula and the group column that uses it are one commit: the group file is attached
    return WriteBoundary(m_context.messages).run([&] {
        // The group file is attached to the same connection, so the formula and the group column
        // commit together.
        const AttachedFile group(base, m_target->path(), QStringLiteral("GroupFile"));
        Transaction transaction(base);
        FormulaList::save(base, formula);
        GroupColumnFile::writeFormul(base, group.alias(), m_position, assignedPlace);
        // If either write throws, commit is never reached.
        transaction.commit();
    });
}
