#pragma once

#include <QString>
#include <QVariantList>

class Statement;

// A WHERE condition with positional parameters (?) and their values, in order.
struct SqlCondition
{
    QString sql;              // empty: no condition
    QVariantList parameters;

    bool isEmpty() const { return sql.isEmpty(); }
    // Binds the parameters from ?first onwards; returns the next free index.
    int bindTo(Statement &statement, int first = 1) const;
};
