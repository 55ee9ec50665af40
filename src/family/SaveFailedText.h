#pragma once

#include "storage/StorageError.h"

#include <QString>

// What the clerk reads when the database refuses a change; nothing of the change is kept.
inline QString saveFailedText(const StorageError &error)
{
    return QStringLiteral("اطلاعات ثبت نشد و تغييري در آن ايجاد نشد:\n") + error.message();
}
