#include "family/CodeFamilyColumn.h"

#include "common/Amount.h"
#include "common/PersianText.h"

namespace {

QString groupThousands(QString digits)
{
    for (int i = int(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return digits;
}

QString signedGrouped(int64_t whole)
{
    // stored values are 32-bit, so the magnitude always fits
    const QString digits = groupThousands(QString::number(whole < 0 ? -whole : whole));
    return whole < 0 ? u'-' + digits : digits;
}

} // namespace

QString CodeFamilyColumn::display(const QVariant &stored) const
{
    if (!stored.isValid() || stored.isNull())
        return {};
    switch (format) {
    case Format::Plain:
        return stored.toString();
    case Format::TrimmedRight:
        return PersianText::trimmedRight(stored.toString());
    case Format::Amount2: {
        // hundredths, halves away from zero, like the number format of the grid
        const int64_t ticks = stored.toLongLong();
        const int64_t hundredths = (ticks >= 0 ? ticks + 50 : ticks - 50) / 100;
        const int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
        const QString text = groupThousands(QString::number(magnitude / 100)) + u'.'
                             + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
        return hundredths < 0 ? u'-' + text : text;
    }
    case Format::Grouped: {
        // zero is written "0": a blank cell would look like the empty row at the end
        return signedGrouped(stored.toLongLong());
    }
    }
    return stored.toString();
}
