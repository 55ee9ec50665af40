#pragma once

#include "transfer/ui/TransferFormatWindow.h"

// Writes and delivers the Bank Mellat file, with its sum and count.
class DiskBankMellat : public TransferFormatWindow
{
    Q_OBJECT
public:
    DiskBankMellat(TransferSend send, const TransferDestination &destination, AppContext context, QWidget *parent = nullptr)
        : TransferFormatWindow(QStringLiteral("DiskBankMellat"), QStringLiteral("ارسال اطلاعات به بانك ملت"), std::move(send), destination, context, parent)
    {
    }
};
