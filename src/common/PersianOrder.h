#pragma once

#include "common/PersianSortKey.h"

#include <QCollatorSortKey>
#include <QString>
#include <QStringList>

// Persian alphabetical order, the one order of every sorted name list and of the SQL
// collation: ICU's Persian collation with letter case ignored, ي/ی and ك/ک (and ى) as one
// letter and ZWNJ ignored. As ICU orders them for Persian, names beginning with digits come
// first and Latin names after all Persian ones.
namespace PersianOrder {

// Negative, zero or positive, as a comes before, with or after b.
int compare(const QString &a, const QString &b);
// The names in this order; equal names keep their order.
QStringList sorted(QStringList names);
// The collator's key of a name (PersianSortKey keeps one per row).
QCollatorSortKey collatorKey(const QString &name);

// Incremental search: the index of the first row, from the top, whose key is at or after the
// typed text; a name that begins with the typed text is never before it, so the text works as
// a prefix. -1 when there is none.
template <typename Rows, typename KeyOf>
int firstAtOrAfter(const Rows &rows, const QString &typed, KeyOf keyOf)
{
    const PersianSortKey wanted(typed);
    int index = 0;
    for (const auto &row : rows) {
        if (!(keyOf(row) < wanted))
            return index;
        ++index;
    }
    return -1;
}

} // namespace PersianOrder
