#pragma once

#include "transfer/ui/StructSettingsWindow.h"

// The settings of a structure for the Bank Melli payroll table.
class BankMelli : public StructSettingsWindow
{
    Q_OBJECT
public:
    BankMelli(const TransferStructure &structure, AppContext context, QWidget *parent = nullptr)
        : StructSettingsWindow(QStringLiteral("BankMelli"), QStringLiteral("ساختار فايلهاي بانك ملي"), structure, context, parent)
    {
    }
};
