#pragma once

#include "media/ui/DiskMsg.h"

// Asks for the medium of a backup set that carries the expected disk number, before reading it.
class DiskGetMsg : public DiskMsg
{
    Q_OBJECT
public:
    DiskGetMsg(AppContext context, const QString &request, const QString &folder, int expected, QWidget *parent = nullptr);

protected:
    bool suits(DiskCheck &check) override;

private:
    int m_expected;
};
