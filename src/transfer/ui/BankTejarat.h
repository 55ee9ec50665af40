#pragma once

#include "transfer/ui/StructSettingsWindow.h"

// The settings of a structure for the Bank Tejarat file.
class BankTejarat : public StructSettingsWindow
{
    Q_OBJECT
public:
    BankTejarat(const TransferStructure &structure, AppContext context, QWidget *parent = nullptr)
        : StructSettingsWindow(QStringLiteral("BankTejarat"), QStringLiteral("ساختار فايلهاي بانك تجارت"), structure, context, parent)
    {
    }
};
