/*
 * Parses employee numbers: list splits on commas, trims each part and checks it with one, so "4,
 * 7" gives 4 and 7 while "4,,7" or "0" fail.
 */
#include "EmployeeNumbers.h"

#include <QStringList>

std::optional<uint32_t> EmployeeNumbers::one(const QString &text)
{
    bool ok = false;
    const uint32_t value = text.toUInt(&ok);
    return ok && value > 0 ? std::optional(value) : std::nullopt;
}

std::optional<QList<uint32_t>> EmployeeNumbers::list(const QString &text)
{
    QList<uint32_t> codes;
    for (const QString &part : text.split(u',')) {
        const std::optional<uint32_t> value = one(part.trimmed());
        if (!value)
            return std::nullopt;
        codes << *value;
    }
    return codes;
}
