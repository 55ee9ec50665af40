#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// A currency amount: a signed 64-bit count of ten-thousandths, as the payroll
// stores it. Arithmetic is exact; every conversion names its rounding.
class Amount
{
public:
    static constexpr int64_t Scale = 10000;

    constexpr Amount() = default;
    static constexpr Amount fromTicks(int64_t ticks) { Amount a; a.m_ticks = ticks; return a; }
    static constexpr Amount fromWhole(int64_t whole) { return fromTicks(whole * Scale); }
    // A double rounded to four decimals, halves to even (how a currency field takes a double).
    // Empty when the value does not fit.
    static std::optional<Amount> fromDouble(double value);
    // Decimal text such as "-1234.5"; commas are not accepted. Empty when it is not a number
    // or does not fit.
    static std::optional<Amount> parse(const QString &text);

    constexpr int64_t ticks() const { return m_ticks; }
    double toDouble() const { return double(m_ticks) / double(Scale); }

    // Whole number, halves to even.
    int64_t roundedHalfEven() const;
    // Whole number, halves away from zero.
    int64_t roundedHalfAway() const;

    // Plain decimal text without grouping: "12", "-3.5", "0.0001".
    QString toString() const;

    // Checked arithmetic: empty on overflow.
    std::optional<Amount> plus(Amount other) const;
    std::optional<Amount> minus(Amount other) const;

    friend constexpr bool operator==(Amount a, Amount b) { return a.m_ticks == b.m_ticks; }
    friend constexpr auto operator<=>(Amount a, Amount b) { return a.m_ticks <=> b.m_ticks; }

private:
    int64_t m_ticks = 0;
};
