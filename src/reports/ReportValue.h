#pragma once

#include "common/Amount.h"

#include <QString>
#include <optional>

// One printed value of a detail cell: its text as stored, and its amount when the value
// counts in a column total.
struct ReportValue
{
    QString text;
    std::optional<Amount> amount;

    static ReportValue ofText(const QString &text) { return {text, std::nullopt}; }
    static ReportValue ofAmount(Amount amount) { return {amount.toString(), amount}; }
};
