#pragma once

#include "app/AppContext.h"

#include <QDialog>

class DiskCheck;
class QLabel;

// Asks for an empty removable medium in the drive folder before writing to it. OkCmd closes
// only when the medium suits (DiskPromptAnswer true); ExitCmd cancels (false).
class DiskMsg : public QDialog
{
    Q_OBJECT
public:
    DiskMsg(AppContext context, const QString &request, const QString &folder, QWidget *parent = nullptr);

protected:
    virtual bool suits(DiskCheck &check);

private:
    void confirm();

    AppContext m_context;
    QString m_folder;
};
