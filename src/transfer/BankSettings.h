#pragma once

#include <QString>

// The settings of one bank structure (its MELLI row) that the bank files use.
struct BankSettings
{
    QString sarno;            // supervision code; SIBA: organisation code
    QString brno;             // branch code
    QString fasl;             // heading code; SIBA: stage
    QString codamal;          // operation code, shown only
    int amountPosition = 6;   // list column that holds the amount
    bool savingsAccount = false;
};
