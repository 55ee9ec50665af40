/*
 * Reuses the DiskMsg prompt but replaces its check, so confirming accepts only a non-empty medium
 * whose record carries the expected number.
 */
#include "media/ui/DiskGetMsg.h"

#include "media/DiskCheck.h"

DiskGetMsg::DiskGetMsg(AppContext context, const QString &request, const QString &folder, int expected, QWidget *parent)
    : DiskMsg(context, request, folder, parent), m_expected(expected)
{
    setObjectName(QStringLiteral("DiskGetMsg"));
}

bool DiskGetMsg::suits(DiskCheck &check)
{
    return check.acceptNumbered(m_expected);
}
