#pragma once

#include "transfer/ui/StructSettingsWindow.h"

// The settings of a structure for the Bank Mellat file.
class BankMellat : public StructSettingsWindow
{
    Q_OBJECT
public:
    BankMellat(const TransferStructure &structure, AppContext context, QWidget *parent = nullptr)
        : StructSettingsWindow(QStringLiteral("BankMellat"), QStringLiteral("ساختار فايلهاي بانك ملت"), structure, context, parent)
    {
    }
};
