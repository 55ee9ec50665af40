#include "common/PersianOrder.h"

#include "common/PersianText.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace PersianOrder {

namespace {

// One collator for the run: making one per comparison is slow. Read only after it is made.
const QCollator &collator()
{
    static const QCollator persian = [] {
        QCollator made{QLocale(QLocale::Persian, QLocale::Iran)};
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    return persian;
}

} // namespace

int compare(const QString &a, const QString &b)
{
    // ICU tells the Arabic and Persian yeh and kaf apart; the fold makes them one letter
    return collator().compare(PersianText::foldLetters(a), PersianText::foldLetters(b));
}

QStringList sorted(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return compare(a, b) < 0; });
    return names;
}

QCollatorSortKey collatorKey(const QString &name)
{
    return collator().sortKey(PersianText::foldLetters(name));
}

} // namespace PersianOrder
