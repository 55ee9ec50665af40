#pragma once

#include "common/Amount.h"

#include <QHash>
#include <QString>

class Database;

// What a name in a formula stands for: a global variable's value or a column position.
// Read once per run from Variables and the base RefTitles, so that resolving a name
// never touches the database. Names match when equal ignoring letter case, with ي/ی
// and ك/ک taken as the same letter; a global variable wins over a column of the same name.
class FormulaNames
{
public:
    struct Meaning
    {
        enum class Kind { Variable, Column } kind;
        Amount value;      // a variable's value
        int position = 0;  // a column's position 1..200
    };

    FormulaNames() = default;
    static FormulaNames load(Database &base);

    // Re-reads both lists (after variables or columns changed).
    void reload(Database &base);

    void addVariable(const QString &name, Amount value);
    void addColumn(const QString &name, int position);

    // Null when the name (trailing blanks already removed) is neither.
    const Meaning *find(const QString &name) const;

    static QString key(const QString &name);

private:
    QHash<QString, Meaning> m_meanings;
};
