/*
 * Meets the media code's disk requests with modal prompt windows built from the stored context,
 * folder and parent widget; a request counts as met only when its window is accepted.
 */
#include "media/ui/WindowDiskRequests.h"

#include "media/ui/DiskGetMsg.h"

WindowDiskRequests::WindowDiskRequests(AppContext context, const QString &folder, QWidget *parent)
    : m_context(context), m_folder(folder), m_parent(parent)
{
}

bool WindowDiskRequests::emptyDisk(const QString &request, const OwnSlice &own)
{
    DiskMsg prompt(m_context, request, m_folder, m_parent);
    prompt.allowOwnSlice(own);
    return prompt.exec() == QDialog::Accepted;
}

bool WindowDiskRequests::numberedDisk(const QString &request, int number)
{
    DiskGetMsg prompt(m_context, request, m_folder, number, m_parent);
    return prompt.exec() == QDialog::Accepted;
}
