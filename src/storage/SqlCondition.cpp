/*
 * Binds in list order from ?first; for example, two parameters starting at 1 fill ?1 and ?2 and
 * return 3.
 */
#include "storage/SqlCondition.h"

#include "storage/Statement.h"

int SqlCondition::bindTo(Statement &statement, int first) const
{
    int index = first;
    for (const QVariant &value : parameters)
        statement.bind(index++, value);
    return index;
}
