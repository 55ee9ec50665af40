/*
 * Checks the medium in a drive folder before a disk prompt lets the clerk go on: readable first,
 * then empty for writing or carrying the expected number for reading. Contents are listed with
 * hidden and system entries included, minus the folders a system makes, and the DISK.BAK record is
 * read through DiskRecord. Each refusal shows a timed message and returns false.
 */
#include "media/DiskCheck.h"

#include "app/Messages.h"
#include "common/Numbers.h"
#include "media/DiskRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace {

const QString NoDiskText = QStringLiteral("هيچ ديسكتي در فلاپي درايو وجود ندارد");
const QString NotEmptyText = QStringLiteral("فلاپي ديسك موجود فرمت نشده است ؛ از فلاپي فرمت شده استفاده كنيد!!");
const QString OwnSliceText = QStringLiteral("در درايو، ديسك شماره %1 همين پشتيباني است.\n"
                                            "اگر آن را در جاي ديگري كپي كرده ايد، روي آن نوشته شود؟");
const QString EmptyText = QStringLiteral("فلاپي ديسك موجود فاقد اطلاعات مي باشد!");

// Folders an operating system puts on any medium it mounts; the clerk did not make them.
bool systemFolder(const QFileInfo &entry)
{
    static const QStringList names = {QStringLiteral("System Volume Information"), QStringLiteral("$RECYCLE.BIN"),
                                      QStringLiteral("RECYCLER"), QStringLiteral("lost+found"), QStringLiteral(".Trashes"),
                                      QStringLiteral(".Spotlight-V100"), QStringLiteral(".fseventsd")};
    // Matches per-user trash folders such as .Trash-1000.
    static const QRegularExpression trash(QStringLiteral("^\\.Trash-\\d+$"));
    // A symbolic link with one of these names is still counted as content.
    return entry.isDir() && !entry.isSymLink()
        && (names.contains(entry.fileName(), Qt::CaseInsensitive) || trash.match(entry.fileName()).hasMatch());
}

// What the medium holds, but for the system's folders.
QStringList contents(const QString &folder)
{
    QStringList names;
    // Hidden and system entries are listed too, so a medium holding only hidden files is not taken
    // as empty.
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (!systemFolder(entry))
            names << entry.fileName();
    return names;
}

bool holdsFiles(const QString &folder)
{
    return !contents(folder).isEmpty();
}

// The medium holds nothing but an earlier disk of own's set: its DISK.BAK and its slice.
std::optional<int> ownEarlierDisk(const QString &folder, const OwnSlice &own)
{
    // An OwnSlice with no set id never matches, so acceptEmpty falls through to the plain
    // emptiness check.
    if (own.setId.isEmpty())
        return std::nullopt;
    for (const QString &name : contents(folder))
        if (name != DiskRecord::fileName() && name != own.name)
            return std::nullopt;
    const auto record = DiskRecord::readFrom(folder);
    // The record must belong to the same set and number an earlier disk: when writing disk 3,
    // records numbered 1 or 2 pass, while 0, 3 or higher do not.
    if (!record || record->setId != own.setId || record->number < 1 || record->number >= own.disk)
        return std::nullopt;
    return record->number;
}

} // namespace

DiskCheck::DiskCheck(Messages &messages, const QString &folder)
    : m_messages(messages), m_folder(folder)
{
}

bool DiskCheck::readable()
{
    const QFileInfo info(m_folder);
    // An empty folder path counts as no medium, as does a path that is not a readable directory.
    if (m_folder.isEmpty() || !info.isDir() || !info.isReadable()) {
        m_messages.showTimedMessage(NoDiskText);
        return false;
    }
    return true;
}

bool DiskCheck::acceptEmpty(const OwnSlice &own)
{
    if (!readable())
        return false;
    // Checked before holdsFiles, which would otherwise refuse the earlier slice as content. The
    // clerk's answer to the question is the result, with no timed message.
    if (const auto earlier = ownEarlierDisk(m_folder, own))
        return m_messages.askDestructive(OwnSliceText.arg(Numbers::NumberText(uint32_t(*earlier))));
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
