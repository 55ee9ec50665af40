#pragma once

#include "transfer/ui/StructSettingsWindow.h"

// The settings of a structure for the Bank Melli SIBA file.
class BankMelli_Siba : public StructSettingsWindow
{
    Q_OBJECT
public:
    BankMelli_Siba(const TransferStructure &structure, AppContext context, QWidget *parent = nullptr)
        : StructSettingsWindow(QStringLiteral("BankMelli_Siba"), QStringLiteral("ساختار فايلهاي بانك ملي - سيبا"), structure, context, parent)
    {
    }
};
