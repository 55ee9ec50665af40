#include "media/ui/WindowDiskRequests.h"

#include "app/WorkingState.h"
#include "media/ui/DiskGetMsg.h"

WindowDiskRequests::WindowDiskRequests(AppContext context, const QString &folder, QWidget *parent)
    : m_context(context), m_folder(folder), m_parent(parent)
{
}

bool WindowDiskRequests::emptyDisk(const QString &request, const OwnSlice &own)
{
    DiskMsg prompt(m_context, request, m_folder, m_parent);
    prompt.allowOwnSlice(own);
    prompt.exec();
    return m_context.state.DiskPromptAnswer;
}

bool WindowDiskRequests::numberedDisk(const QString &request, int number)
{
    DiskGetMsg prompt(m_context, request, m_folder, number, m_parent);
    prompt.exec();
    return m_context.state.DiskPromptAnswer;
}
