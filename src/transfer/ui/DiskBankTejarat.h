/*
 * Transfer format window for the Bank Tejarat file; only its object name and caption differ, and
 * TransferFormatWindow does everything else.
 */
#pragma once

#include "transfer/ui/TransferFormatWindow.h"

// Writes and delivers the Bank Tejarat file.
class DiskBankTejarat : public TransferFormatWindow
{
    Q_OBJECT
public:
    DiskBankTejarat(TransferSend send, const TransferDestination &destination, AppContext context, QWidget *parent = nullptr)
        : TransferFormatWindow(QStringLiteral("DiskBankTejarat"), QStringLiteral("ارسال اطلاعات به بانك تجارت"), std::move(send), destination, context, parent)
    {
    }
};
