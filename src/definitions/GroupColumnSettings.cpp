/*
 * Drives the column-calculation window over one staff group's file. The constructor reads the
 * group names and lookup tables from the base once. selectGroup then finds the group's code by
 * name, opens and syncs its file and loads its rows into m_columns. enterColumn sets m_position,
 * which current() uses to find the row that chooseWay, checkKeyColumn and save work on, and it
 * rebuilds m_view, the state the window shows. save writes a changed copy through the file and
 * copies it back only when the write succeeds, and formulaAssigned rereads the current row from
 * the file.
 */
#include "definitions/GroupColumnSettings.h"

#include "app/WriteBoundary.h"
#include "common/PersianText.h"
#include "common/TypedNumber.h"
#include "definitions/CalculationTexts.h"
#include "definitions/FormulaList.h"
#include "formula/FormulaNames.h"
#include "app/Messages.h"
#include "common/PersianOrder.h"
#include "definitions/DefinitionMembers.h"
#include "family/CodeTableStore.h"
#include "storage/DataLink.h"
#include "storage/StorageError.h"


namespace {

// The staff groups' table, which the code-table windows keep.
const CodeFamilyMember::Table StaffGroupTable{QStringLiteral("StaffGroup")};

// Shown by selectGroup with the file's path in %1 when opening or syncing the group's file throws.
const QString UnreadableGroupFileText = QStringLiteral("فايل سر ستونهاي اين گروه پيدا نشد يا باز نشد و ستونهاي آن نمايش داده نميشود:\n%1");

// Names are equal when their FormulaNames keys are equal; used for group names and for the table
// name chosen on the window.
bool sameName(const QString &a, const QString &b)
{
    return FormulaNames::key(a) == FormulaNames::key(b);
}

// Uses up to 15 significant digits, so 3 shows as "3" and 12.5 as "12.5"; a value of 1e20 turns
// exponential ("1e+20").
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

// The order must match the Way enum, index 0 = DecreeConstant to 4 = NoWay: enterColumn maps a
// stored State to a Way by its index here, and save stores the text found at the Way's index.
QStringList GroupColumnSettings::wayTexts()
{
    return {CalculationTexts::WayDecreeConstant(), CalculationTexts::WayMonthlyVariable(),
            CalculationTexts::WayTableComparison(), CalculationTexts::WayFormula(), CalculationTexts::WayNone()};
}

GroupColumnSettings::GroupColumnSettings(AppContext context)
    : m_context(context)
{
    Database &base = context.data.base();
    // Group names are sorted for the chooser, while m_tables keeps stored order so that
    // tableNames() entries line up with m_tables.
    for (const CodeTableStore::Row &group : CodeTableStore(base, StaffGroupTable).rows({QStringLiteral("Name")}))
        m_groupNames << group.values[0].toString();
    m_groupNames = PersianOrder::sorted(m_groupNames);
    // Lookup tables are read once here, as handy code and name; a table added later is not offered
    // by this instance.
    CodeTableStore tables(base, DefinitionMembers::lookupTables().table);
    for (const CodeTableStore::Row &table : tables.rows({QStringLiteral("HandyCode"), QStringLiteral("Name")}))
        m_tables.push_back({int(table.values[0].toLongLong()), table.values[1].toString()});
}

QStringList GroupColumnSettings::groupNames() const
{
    return m_groupNames;
}

QStringList GroupColumnSettings::tableNames() const
{
    QStringList names;
    for (const Table &table : m_tables)
        names << table.name;
    return names;
}

// Everything is cleared first, so a failed selection leaves no group open and no earlier column on
// the window.
bool GroupColumnSettings::selectGroup(const QString &name)
{
    m_file.reset();
    m_columns.clear();
    m_position = 0;
    m_view = View(); // nothing of the group shown before may stay on the window
    Database &base = m_context.data.base();
    int code = -1;
    // The typed name is trimmed on the right and compared by key, and the first match wins; with
    // no match, code stays -1 and false is returned without a message.
    for (const CodeTableStore::Row &group : CodeTableStore(base, StaffGroupTable).rows({QStringLiteral("HandyCode"), QStringLiteral("Name")}))
        if (sameName(group.values[1].toString(), PersianText::trimmedRight(name))) {
            code = int(group.values[0].toLongLong());
            break;
        }
    if (code < 0)
        return false;
    const QString path = m_context.data.paths().groupFile(code);
    // syncWithBase runs before columns(), so the loaded rows already carry the base's current
    // names and the fixed monthly way.
    try {
        m_file = std::make_unique<GroupColumnFile>(path);
        m_file->syncWithBase(base);
        m_columns = m_file->columns();
    } catch (const StorageError &) {
        // an empty grid alone would look like a group without columns
        m_file.reset();
        m_columns.clear();
        m_context.messages.showMessage(UnreadableGroupFileText.arg(path));
        return false;
    }
    return true;
}

// Rows are matched by AutoCode, not by index, so a gap in the file's positions does not shift
// them; the result is null when no group is open or m_position is 0.
GroupColumn *GroupColumnSettings::current()
{
    for (GroupColumn &column : m_columns)
        if (column.AutoCode == m_position)
            return &column;
    return nullptr;
}

void GroupColumnSettings::enableTablePart(bool on)
{
    m_view.tablePart = on;
    // The first table is selected when the part is on and tables exist, otherwise none (-1); the
    // code box is always cleared, so callers fill it afterwards.
    m_view.tableEntry = on && !m_tables.empty() ? 0 : -1;
    m_view.codeText.clear();
}

void GroupColumnSettings::enableFormulaPart(bool on)
{
    m_view.formulaPart = on;
    m_view.funcText.clear();
    m_view.lowLimit.clear();
    const GroupColumn *column = current();
    // The body and lower limit are filled only when the part is on and the current column has a
    // positive formula place; a place past the list leaves the body empty but still shows the
    // limit.
    if (!on || !column || !column->Formul || *column->Formul <= 0)
        return;
    const FormulaList formulas = FormulaList::load(m_context.data.base());
    if (const FormulaList::Formula *formula = formulas.at(*column->Formul))
        m_view.funcText = formula->Body;
    // An empty CompareTable shows as "0".
    m_view.lowLimit = numberText(column->CompareTable.value_or(0));
}

// The view starts blank for every column, so nothing carries over from the one before.
void GroupColumnSettings::enterColumn(int position)
{
    m_position = position;
    m_view = View();
    const GroupColumn *column = current();
    if (!column)
        return;
    m_view.name = column->Name;
    m_view.code = QString::number(column->HandyCode);
    // At positions 1..5 and 191..200 the way box stays disabled: an active column shows monthly
    // variable (way 1), an inactive one shows nothing.
    if (GroupColumnFile::onlyMonthly(position)) {
        if (column->Activity)
            m_view.way = MonthlyVariable;
        return;
    }
    // An inactive column in the middle shows its name and code only, with every part disabled.
    if (!column->Activity)
        return;
    m_view.wayEnabled = true;
    // State is trimmed on the right before the lookup; text not in wayTexts() gives -1 and leaves
    // no way selected.
    const int way = int(wayTexts().indexOf(PersianText::trimmedRight(column->State)));
    if (column->State.isEmpty() || way < 0)
        return;
    m_view.way = way;
    // The stored table is found by handy code and shown as the first entry whose name matches its
    // name case-insensitively; with no such table the entry stays 0, the first table.
    if (way == TableComparison) {
        enableTablePart(true);
        for (size_t i = 0; i < m_tables.size(); ++i)
            if (m_tables[i].handyCode == column->Table) {
                // the entry whose text is that table's name
                const QStringList names = tableNames();
                for (int entry = 0; entry < names.size(); ++entry)
                    if (names[entry].compare(m_tables[i].name, Qt::CaseInsensitive) == 0) {
                        m_view.tableEntry = entry;
                        break;
                    }
                break;
            }
        // The key column is set after enableTablePart, which clears the code box.
        m_view.codeText = numberText(column->CompareTable.value_or(0));
    } else if (way == Formula) {
        enableFormulaPart(true);
    }
}

// NoWay and out-of-range values change only the selected way and leave both parts as they were.
void GroupColumnSettings::chooseWay(int way)
{
    m_view.way = way;
    if (way == DecreeConstant || way == MonthlyVariable) {
        enableTablePart(false);
        enableFormulaPart(false);
    } else if (way == TableComparison) {
        enableTablePart(true);
        enableFormulaPart(false);
    } else if (way == Formula) {
        enableTablePart(false);
        enableFormulaPart(true);
    }
}

bool GroupColumnSettings::checkKeyColumn(QString &codeText)
{
    // The typed text is rounded before the check, so 190 passes and 191 or 0 fails; on failure the
    // box and the caller's text both become "1".
    const int64_t position = TypedNumber::rounded(codeText);
    if (position >= 1 && position <= 190)
        return true;
    codeText = QStringLiteral("1");
    m_view.codeText = codeText;
    m_context.messages.showTimedMessage(CalculationTexts::InvalidKeyColumn());
    return false;
}

// Only the in-memory copy of the current row is replaced; nothing happens when no file is open or
// the position is gone from the file.
void GroupColumnSettings::reloadColumn()
{
    if (!m_file)
        return;
    if (const std::optional<GroupColumn> fresh = m_file->column(m_position))
        if (GroupColumn *column = current())
            *column = *fresh;
}

// Only the formula body is refreshed; the lower limit keeps what was typed. A missing or zero
// formula place shows no body.
void GroupColumnSettings::formulaAssigned()
{
    reloadColumn();
    m_view.funcText.clear();
    const GroupColumn *column = current();
    if (!column || !column->Formul || *column->Formul == 0)
        return;
    const FormulaList formulas = FormulaList::load(m_context.data.base());
    if (const FormulaList::Formula *formula = formulas.at(*column->Formul))
        m_view.funcText = formula->Body;
}

void GroupColumnSettings::save(int way, const QString &tableText, QString &codeText, const QString &lowLimit)
{
    GroupColumn *column = current();
    if (!column || !m_file)
        return;
    // The window works on a copy, so m_columns still matches the file whenever the write is
    // skipped or fails.
    GroupColumn changed = *column;
    // A way outside 0..4, such as -1, stores an empty State and keeps every other field.
    changed.State = way >= 0 && way < wayTexts().size() ? PersianText::trimmedRight(wayTexts()[way]) : QString();
    switch (way) {
    // These ways clear the formula, table and key column to 0, not to NULL.
    case DecreeConstant:
    case MonthlyVariable:
        changed.Formul = 0;
        changed.Table = 0;
        changed.CompareTable = 0;
        break;
    // The table is the first one whose name matches the chosen text, or 0 when none matches; an
    // invalid key column is replaced by 1 before saving, so "250" saves 1 after the message.
    case TableComparison: {
        changed.Formul = 0;
        changed.Table = 0;
        for (const Table &table : m_tables)
            if (sameName(table.name, tableText)) {
                changed.Table = table.handyCode;
                break;
            }
        checkKeyColumn(codeText);
        changed.CompareTable = TypedNumber::value(codeText);
        break;
    }
    // The formula place is kept as stored, since it is assigned in the formula window; without one
    // nothing is written at all.
    case Formula:
        changed.Table = 0;
        changed.CompareTable = TypedNumber::value(lowLimit);
        if (!changed.Formul || *changed.Formul == 0) {
            m_context.messages.showTimedMessage(CalculationTexts::NoFormulaAssigned());
            return; // the stored settings stay as they were
        }
        break;
    // NoWay changes State only; the formula, table and key column keep their stored values.
    default:
        break;
    }
    // The copy replaces the in-memory row only after the write succeeds.
    if (!WriteBoundary(m_context.messages).run([&] { m_file->writeSettings(changed); }))
        return;
    *column = changed;
}
