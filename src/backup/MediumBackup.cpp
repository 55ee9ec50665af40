/*
 * Backs up a database onto a series of removable media. A snapshot of the database is copied into
 * a temporary folder and hashed with SHA-256. It is then cut into slices by MediumSlices and
 * written one slice per medium, each with an encoded DiskRecord. run drives the loop, asking
 * DiskRequests for an empty medium for each disk number in order. writeDisk removes any old
 * record, writes the slice and then the record. A failed write asks for the same disk number
 * again, and every outcome is reported through Messages.
 */
#include "backup/MediumBackup.h"

#include "app/Messages.h"
#include "backup/BackupFailure.h"
#include "backup/BackupTexts.h"
#include "backup/MediumSlices.h"
#include "common/Numbers.h"
#include "media/DiskCheck.h"
#include "media/DiskRecord.h"
#include "media/DiskRequests.h"
#include "storage/AtomicFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>


namespace {

// Prefix of every write-failure message; the failing path or error text follows on a new line.
const QString WriteFailedText = QStringLiteral(" در ديسكت نميتوان اطلاعي نوشت !!");

bool writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    // Whole-file write through AtomicFile; on failure the error text is left in error for
    // writeDisk to show.
    return AtomicFile::write(path, bytes, error);
}

} // namespace

MediumBackup::MediumBackup(Messages &messages, DiskRequests &requests, const QString &driveFolder)
    : m_messages(messages), m_requests(requests), m_folder(driveFolder)
{
}

bool MediumBackup::writeDisk(const QByteArray &slice, const QByteArray &record, const QString &name)
{
    // the slice first: a DISK.BAK on a medium means its slice is complete. A medium reused from
    // an earlier disk loses that disk's DISK.BAK before its slice is overwritten.
    QString error;
    const QDir drive(m_folder);
    const QString recordPath = drive.filePath(DiskRecord::fileName());
    // A stale record that cannot be removed stops the write before the slice on this medium is
    // touched.
    if (QFileInfo::exists(recordPath) && !QFile::remove(recordPath)) {
        m_messages.showMessage(WriteFailedText + u'\n' + recordPath);
        return false;
    }
    // The short-circuit means no record is written when the slice write fails; both writes report
    // through the same error string.
    if (!writeWhole(drive.filePath(name), slice, &error) || !writeWhole(drive.filePath(DiskRecord::fileName()), record, &error)) {
        m_messages.showMessage(WriteFailedText + u'\n' + error);
        return false;
    }
    return true;
}

bool MediumBackup::run(Database &source, const BackupItem &item, const Progress &progress)
{
    // the media get a snapshot: the live file may change while the clerk changes media
    QTemporaryDir work;
    // The snapshot lives inside work, which QTemporaryDir deletes when run returns, so every read
    // of content must happen within this call.
    const QString snapshot = work.path() + QStringLiteral("/snapshot");
    QFile content(snapshot);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    try {
        HardDiskCopy::backup(source, snapshot, item.kind);
        // addData reads content to its end; the slice loop below seeks explicitly for each disk,
        // so the position left here does not matter.
        if (!content.open(QIODevice::ReadOnly) || !digest.addData(&content))
            throw BackupFailure(content.errorString());
    } catch (const BackupFailure &failure) {
        m_messages.showMessage(failure.text());
        return false;
    }

    const qint64 length = content.size();
    // Example: a 2,600,001-byte snapshot gives 2 whole slices + 1 = 3 disks, and disk 3 holds
    // min(3,900,000, 2,600,001) − 2,600,000 = 1 byte.
    const int disks = MediumSlices::count(length);
    m_messages.showTimedMessage(QStringLiteral(" تعداد ") + u' ' + Numbers::NumberText(uint32_t(disks))
                                + QStringLiteral(" فلاپي ديسك جهت پشتيباني مورد نياز است "));
    DiskRecord record;
    // A new random id per run ties every medium's record to this set; the id is also handed to
    // emptyDisk together with the disk number and the slice name.
    record.setId = QUuid::createUuid().toRfc4122();
    record.totalLength = uint64_t(length);
    record.diskCount = disks;
    record.digest = digest.result();

    // disk is advanced only at the end of a successful pass, so a failed write repeats the same
    // number.
    for (int disk = 1; disk <= disks;) {
        // When emptyDisk returns false, the whole backup is abandoned with a message.
        if (!m_requests.emptyDisk(DiskCheck::requestText(disk), OwnSlice{record.setId, disk, item.mediumName()})) {
            m_messages.showMessage(QStringLiteral("پشتيباني اطلاعات در فلاپي ها ناقص مي باشد  !!"));
            return false;
        }
        record.number = disk;
        // last is true once SliceSize·disk exceeds the length: for a 1,300,000-byte file, disk 1
        // is not last (1,300,000 is not greater) and disk 2 is.
        record.last = MediumSlices::isLast(disk, length);
        QByteArray slice;
        if (content.seek(MediumSlices::offset(disk)))
            slice = content.read(MediumSlices::length(disk, length));
        // An empty final slice expects length 0, so an empty read matches; a failed seek leaves
        // slice empty and fails this check whenever bytes were expected.
        if (slice.size() != MediumSlices::length(disk, length)) {
            m_messages.showMessage(BackupTexts::BackupFailed.arg(content.errorString()));
            return false;
        }
        if (!writeDisk(slice, record.encode(), item.mediumName()))
            continue; // the same medium is asked for again
        m_messages.showTimedMessage(QStringLiteral("اطلاعات با موفقيت در فلاپي ذخيره شد."));
        // Progress is optional; an empty callback is skipped.
        if (progress)
            progress(disk, disks);
        ++disk;
    }
    m_messages.showTimedMessage(QStringLiteral("پشتيباني اطلاعات در فلاپي ها با موفقيت انجام شد"));
    return true;
}
