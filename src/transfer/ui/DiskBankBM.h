/*
 * Transfer format window for the social-security insurance tables; it supplies only its object
 * name and caption, and TransferFormatWindow does the rest.
 */
#pragma once

#include "transfer/ui/TransferFormatWindow.h"

// Writes and delivers the social-security insurance tables.
class DiskBankBM : public TransferFormatWindow
{
    Q_OBJECT
public:
    DiskBankBM(TransferSend send, const TransferDestination &destination, AppContext context, QWidget *parent = nullptr)
        : TransferFormatWindow(QStringLiteral("DiskBankBM"), QStringLiteral("ارسال اطلاعات به اداره بيمه تامين اجتماعي"), std::move(send), destination, context, parent)
    {
    }
};
