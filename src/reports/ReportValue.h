#pragma once

#include "common/Amount.h"

#include <QString>
#include <optional>

// One printed value of a detail cell: its text as stored, and its amount when the value
// counts in a column total. An identifier (an account, an insurance or birth-certificate
// number, a date) is text made of digits that a spreadsheet must not read as a number.
struct ReportValue
{
    QString text;
    std::optional<Amount> amount;
    bool identifier = false;

    static ReportValue ofText(const QString &text) { return {text, std::nullopt, false}; }
    static ReportValue ofIdentifier(const QString &text) { return {text, std::nullopt, true}; }
    static ReportValue ofAmount(Amount amount) { return {amount.toString(), amount, false}; }
};
