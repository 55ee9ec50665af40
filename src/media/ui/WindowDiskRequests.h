#pragma once

#include "app/AppContext.h"
#include "media/DiskRequests.h"

class QWidget;

// Asks for each medium through the prompt windows DiskMsg and DiskGetMsg.
class WindowDiskRequests : public DiskRequests
{
public:
    WindowDiskRequests(AppContext context, const QString &folder, QWidget *parent);

    bool emptyDisk(const QString &request, const OwnSlice &own) override;
    bool numberedDisk(const QString &request, int number) override;

private:
    AppContext m_context;
    QString m_folder;
    QWidget *m_parent;
};
