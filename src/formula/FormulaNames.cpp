#include "formula/FormulaNames.h"

#include "common/PersianText.h"
#include "formula/FormulaStore.h"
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
    for (const auto &[name, value] : FormulaStore::variables(base))
        addVariable(name, value);
    for (const auto &[name, position] : FormulaStore::columns(base))
        addColumn(name, position);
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
