#pragma once

#include "app/AppContext.h"
#include "transfer/TransferDestination.h"
#include "transfer/TransferSend.h"

#include <QDialog>

class QFormLayout;
class QProgressBar;

// The window a send opens for its structure's kind: the structure's settings shown, not
// edited, a progress bar, OkCmd to write and deliver, ExitCmd to close without writing. It
// closes once the files are delivered and stays open on a refusal, its reason told. Each
// kind's window is a subclass named after it.
class TransferFormatWindow : public QDialog
{
    Q_OBJECT
public:
    TransferFormatWindow(const QString &windowName, const QString &caption, TransferSend send, const TransferDestination &destination,
                         AppContext context, QWidget *parent);

private:
    void showBank(QFormLayout *form);
    void showInsurance(QFormLayout *form);
    void shown(QFormLayout *form, const QString &label, const QString &name, const QString &value, bool editable = false);
    void ok();

    AppContext m_context;
    TransferSend m_send;
    TransferDestination m_destination;
    QProgressBar *m_progress;
};

// Opens the format window of the send's kind; whether its files were delivered.
bool runTransferFormat(TransferSend send, const TransferDestination &destination, AppContext context, QWidget *parent);
