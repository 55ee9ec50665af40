#include "common/PersianSortKey.h"

#include "common/PersianOrder.h"

namespace {

// Rows are often made empty and filled after: their first key costs no collator call.
const QCollatorSortKey &emptyKey()
{
    static const QCollatorSortKey empty = PersianOrder::collatorKey(QString());
    return empty;
}

} // namespace

PersianSortKey::PersianSortKey()
    : m_key(emptyKey())
{
}

PersianSortKey::PersianSortKey(const QString &name)
    : m_key(PersianOrder::collatorKey(name))
{
}
