/*
 * Transfer format window for the Bank Melli payroll table; it supplies only an object name and
 * caption, and TransferFormatWindow does the work.
 */
#pragma once

#include "transfer/ui/TransferFormatWindow.h"

// Writes and delivers the Bank Melli payroll table.
class DiskBankMelli : public TransferFormatWindow
{
    Q_OBJECT
public:
    DiskBankMelli(TransferSend send, const TransferDestination &destination, AppContext context, QWidget *parent = nullptr)
        : TransferFormatWindow(QStringLiteral("DiskBankMelli"), QStringLiteral("ارسال اطلاعات به بانك ملي"), std::move(send), destination, context, parent)
    {
    }
};
