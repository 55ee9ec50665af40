#pragma once

#include <QString>
#include <cstdint>

// One loan or savings type (VamType). Type AutoCode k + 1 owns loan slot k of every
// reference-list row, so the AutoCode is also the type's position in the list, from 1.
struct LoanType
{
    int32_t AutoCode = 0;
    QString Name;          // the chosen deduction column's name, "-" until one is chosen
    QString Type;          // "وام" or "پس انداز"
    int32_t ColumnCode = 0; // deduction column position 101..190, 0 until one is chosen

    static QString loanKind() { return QStringLiteral("وام"); }
    static QString savingsKind() { return QStringLiteral("پس انداز"); }
};
