#pragma once

#include <QString>

class StorageError;

// The clerk's words for a file or database step that failed: what happened, in Persian (the
// disk is full, it is read-only, there is no such folder), then the system's own text.
namespace FailureCause {

inline const QString DiskFull = QStringLiteral("جاي خالي روي ديسك تمام شده است");
inline const QString ReadOnly = QStringLiteral("ديسك فقط خواندني است و چيزي روي آن نوشته نميشود");
inline const QString NotAllowed = QStringLiteral("اجازه نوشتن يا خواندن اين فايل يا پوشه داده نشده است");
inline const QString NoSuchPlace = QStringLiteral("چنين پوشه يا فايلي وجود ندارد");
inline const QString DiskError = QStringLiteral("ديسك در خواندن يا نوشتن خطا داد");
inline const QString TooLarge = QStringLiteral("فايل از اندازه اي كه اين ديسك مي پذيرد بزرگتر است");
inline const QString InUse = QStringLiteral("فايل در دست برنامه ديگري است");
inline const QString Damaged = QStringLiteral("فايل خراب است يا بانك اطلاعاتي نيست");
inline const QString Other = QStringLiteral("كار روي فايل انجام نشد");

// From an errno value, with the path concerned.
QString ofErrno(int error, const QString &path = {});
// From SQLite's result code inside a StorageError.
QString ofStorage(const StorageError &error);

} // namespace FailureCause
