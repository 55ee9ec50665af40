/*
 * Turns an errno value into a Persian cause followed by the system's text in parentheses. Unlisted
 * values get a general cause.
 */
#include "storage/FileErrorText.h"

#include <cerrno>
#include <cstring>

namespace FileErrorText {

QString describe(int error)
{
    QString meaning;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        meaning = QStringLiteral("جاي خالي ديسك تمام شده است");
        break;
    case EROFS:
        meaning = QStringLiteral("ديسك فقط خواندني است");
        break;
    case EACCES:
    case EPERM:
        meaning = QStringLiteral("اجازه نوشتن در اين پوشه داده نشده است");
        break;
    case ENOENT:
        meaning = QStringLiteral("پوشه يا فايل لازم وجود ندارد");
        break;
    default:
        meaning = QStringLiteral("كار با فايل انجام نشد");
        break;
    }
    // strerror is appended for every value, including one with no listed cause.
    return meaning + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(error)) + u')';
}

} // namespace FileErrorText
