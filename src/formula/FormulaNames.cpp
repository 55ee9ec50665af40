#include "formula/FormulaNames.h"

#include "common/PersianText.h"
#include "storage/Database.h"
#include "storage/RefListLayout.h"

QString FormulaNames::key(const QString &name)
{
    return PersianText::foldLetters(name).toCaseFolded();
}

FormulaNames FormulaNames::load(Database &base)
{
    FormulaNames names;
    names.reload(base);
    return names;
}

void FormulaNames::reload(Database &base)
{
    m_meanings.clear();
    // Variables first: the first row of a name is the one found, and a variable hides a column.
    Statement variables = base.prepare(QStringLiteral("SELECT Name, Value FROM Variables ORDER BY rowid"));
    while (variables.step())
        if (!variables.isNull(0))
            addVariable(variables.text(0), variables.amount(1));
    Statement columns = base.prepare(QStringLiteral("SELECT Name, AutoCode FROM RefTitles ORDER BY AutoCode"));
    while (columns.step())
        if (!columns.isNull(0))
            addColumn(columns.text(0), int(columns.int64(1)));
}

void FormulaNames::addVariable(const QString &name, Amount value)
{
    if (name.isEmpty())
        return;
    const QString k = key(name);
    const auto found = m_meanings.find(k);
    if (found == m_meanings.end())
        m_meanings.insert(k, Meaning{Meaning::Kind::Variable, value, 0});
    else if (found->kind == Meaning::Kind::Column)
        *found = Meaning{Meaning::Kind::Variable, value, 0}; // a variable hides a column
}

void FormulaNames::addColumn(const QString &name, int position)
{
    // A position outside the row cannot be read; such a row is not a column.
    if (name.isEmpty() || position < 1 || position > RefListLayout::ColumnCount)
        return;
    const QString k = key(name);
    if (!m_meanings.contains(k))
        m_meanings.insert(k, Meaning{Meaning::Kind::Column, Amount(), position});
}

const FormulaNames::Meaning *FormulaNames::find(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto found = m_meanings.constFind(key(name));
    return found == m_meanings.constEnd() ? nullptr : &*found;
}
