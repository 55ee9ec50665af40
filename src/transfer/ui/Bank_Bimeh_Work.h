#pragma once

#include "transfer/ui/StructSettingsWindow.h"

// The settings of a structure for the social-security insurance files.
class Bank_Bimeh_Work : public StructSettingsWindow
{
    Q_OBJECT
public:
    Bank_Bimeh_Work(const TransferStructure &structure, AppContext context, QWidget *parent = nullptr)
        : StructSettingsWindow(QStringLiteral("Bank_Bimeh_Work"), QStringLiteral("ساختار فايلهاي اداره تامين اجتماعي"), structure, context, parent)
    {
    }
};
