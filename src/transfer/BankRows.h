#pragma once

#include "transfer/TransferEmployee.h"

#include <QStringList>
#include <vector>

// The employees of a bank file, checked before a byte is written: a bank would pay a garbled
// amount or into someone else's account, so one bad row refuses the whole run.
struct BankRow
{
    const TransferEmployee *employee = nullptr;
    QByteArray account;   // ASCII digits
    Amount amount;
    int64_t rounded = 0;  // the amount as a whole number (halves away from zero)
};

struct BankRows
{
    std::vector<BankRow> rows;
    QStringList refusals;   // one line per employee that refuses the run

    // Accounts must be digits and fit accountWidth; amounts must not be negative and must fit
    // amountWidth digits once rounded.
    static BankRows check(const std::vector<TransferEmployee> &employees, int amountPosition, int accountWidth, int amountWidth);
};
