/*
 * Transfer format window for Bank Melli's SIBA file; its constructor passes only a name and
 * caption on to TransferFormatWindow, which does the work.
 */
#pragma once

#include "transfer/ui/TransferFormatWindow.h"

// Writes and delivers Bank Melli's SIBA file.
class DiskBankMelli_Siba : public TransferFormatWindow
{
    Q_OBJECT
public:
    DiskBankMelli_Siba(TransferSend send, const TransferDestination &destination, AppContext context, QWidget *parent = nullptr)
        : TransferFormatWindow(QStringLiteral("DiskBankMelli_Siba"), QStringLiteral("ارسال اطلاعات به بانك ملي - سيبا"), std::move(send), destination, context, parent)
    {
    }
};
