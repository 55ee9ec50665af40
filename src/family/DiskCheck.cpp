/*
 * Checks the medium in a drive folder before a disk job and tells the clerk what is wrong. Every
 * check first runs readable(); acceptEmpty then wants a folder with no entries, and acceptNumbered
 * wants entries plus a DiskRecord whose number equals the one expected. Each refusal shows a timed
 * message and returns false, so a caller needs only the bool.
 */
#include "family/DiskCheck.h"

#include "app/Messages.h"
#include "common/Numbers.h"
#include "family/DiskRecord.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString NoDiskText = QStringLiteral("هيچ ديسكتي در فلاپي درايو وجود ندارد");
const QString NotEmptyText = QStringLiteral("فلاپي ديسك موجود فرمت نشده است ؛ از فلاپي فرمت شده استفاده كنيد!!");
const QString EmptyText = QStringLiteral("فلاپي ديسك موجود فاقد اطلاعات مي باشد!");

bool holdsFiles(const QString &folder)
{
    // Hidden and system entries count too, so a medium holding only such files is not empty.
    return !QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
}

} // namespace

DiskCheck::DiskCheck(Messages &messages, const QString &folder)
    : m_messages(messages), m_folder(folder)
{
}

bool DiskCheck::readable()
{
    const QFileInfo info(m_folder);
    if (m_folder.isEmpty() || !info.isDir() || !info.isReadable()) {
        m_messages.showTimedMessage(NoDiskText);
        return false;
    }
    return true;
}

bool DiskCheck::acceptEmpty()
{
    if (!readable())
        return false;
    if (holdsFiles(m_folder)) {
        m_messages.showTimedMessage(NotEmptyText);
        return false;
    }
    return true;
}

bool DiskCheck::acceptNumbered(int expected)
{
    if (!readable())
        return false;
    if (!holdsFiles(m_folder)) {
        m_messages.showTimedMessage(EmptyText);
        return false;
    }
    const auto record = DiskRecord::readFrom(m_folder);
    // A medium with no readable record gets the same wrong-number message as one that carries
    // another number.
    if (!record || record->number != expected) {
        m_messages.showTimedMessage(wrongNumberText());
        return false;
    }
    return true;
}

QString DiskCheck::requestText(int number)
{
    return QStringLiteral(" ديسك شماره ") + u' ' + Numbers::NumberText(uint32_t(number)) + QStringLiteral(" را در فلاپي درايو قرار دهيد ");
}

QString DiskCheck::wrongNumberText()
{
    return QStringLiteral("شماره ديسك موجود در فلاپي اشباه است ديسك مورد نظر را در درايو قرار دهيد ");
}
