#pragma once

#include "app/AppContext.h"
#include "media/DiskRequests.h"

#include <QDialog>

class DiskCheck;
class QLabel;

// Asks for an empty removable medium in the drive folder before writing to it. OkCmd closes
// only when the medium suits (exec() returns Accepted); ExitCmd cancels.
class DiskMsg : public QDialog
{
    Q_OBJECT
public:
    DiskMsg(AppContext context, const QString &request, const QString &folder, QWidget *parent = nullptr);

    // A medium holding only own's earlier slice is taken too, once the clerk says it was copied off.
    void allowOwnSlice(const OwnSlice &own) { m_own = own; }

protected:
    virtual bool suits(DiskCheck &check);

private:
    void confirm();

    AppContext m_context;
    QString m_folder;
    OwnSlice m_own;
};
