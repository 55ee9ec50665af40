#include "common/TypedNumber.h"

#include <cmath>
#include <limits>

namespace TypedNumber {

namespace {

// The leading number of the text ("-12.5" of " -12.5abc"), empty when there is none.
QString leadingNumber(const QString &typed)
{
    int i = 0;
    const int n = int(typed.size());
    while (i < n && typed[i].isSpace())
        ++i;
    const int start = i;
    if (i < n && (typed[i] == u'-' || typed[i] == u'+'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = typed[i];
        if (c >= u'0' && c <= u'9')
            digits = true;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    return digits ? typed.mid(start, i - start) : QString();
}

} // namespace

double value(const QString &typed)
{
    const QString number = leadingNumber(typed);
    return number.isEmpty() ? 0.0 : number.toDouble();
}

int64_t rounded(const QString &typed)
{
    const double whole = std::nearbyint(value(typed)); // the default rounding mode: halves to even
    if (whole >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (whole <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(whole);
}

int32_t rounded32(const QString &typed)
{
    const int64_t whole = rounded(typed);
    if (whole > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (whole < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(whole);
}

Amount amount(const QString &typed)
{
    const QString number = leadingNumber(typed);
    if (number.isEmpty())
        return {};
    if (const std::optional<Amount> exact = Amount::parse(number))
        return *exact;
    return Amount::fromDouble(number.toDouble()).value_or(Amount{});
}

} // namespace TypedNumber
