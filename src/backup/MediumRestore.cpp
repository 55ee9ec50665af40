/*
 * Restores a database from a set of removable media. run creates a hidden temporary file next to
 * the hard-disk copy and asks for numbered media in order. readDisk checks each medium's
 * DiskRecord and slice size, then writes the slice at its offset in that assembly file. Once the
 * medium marked last is taken, the assembly is flushed and synced, then checked against the first
 * record's length and SHA-256 digest when that record is identified. It is then handed to
 * HardDiskCopy::restore and renamed over the hard-disk copy, with BackupAbout digest files written
 * around the rename. BackupFailure and StartupError become a message and a false result.
 */
#include "backup/MediumRestore.h"

#include "app/Messages.h"
#include "backup/BackupAbout.h"
#include "backup/BackupFailure.h"
#include "backup/BackupTexts.h"
#include "backup/MediumSlices.h"
#include "media/DiskCheck.h"
#include "media/DiskRecord.h"
#include "media/DiskRequests.h"
#include "storage/AtomicFile.h"
#include "storage/DataPaths.h"
#include "storage/StartupError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace {

// Prefix of every read-failure message; the failing path follows on a new line.
const QString ReadFailedText = QStringLiteral(" از ديسكت نميتوان اطلاعي خواند!!");
} // namespace

MediumRestore::MediumRestore(Messages &messages, DiskRequests &requests, const QString &driveFolder)
    : m_messages(messages), m_requests(requests), m_folder(driveFolder)
{
}

// Any problem with the medium itself returns AskAgain, so run requests the same number again; only
// a failed write to the local assembly throws. first and last change only when the medium is
// Taken.
MediumRestore::Read MediumRestore::readDisk(int disk, const BackupItem &item, std::optional<DiskRecord> &first,
                                            QFile &assembly, bool &last)
{
    const auto record = DiskRecord::readFrom(m_folder);
    if (!record) {
        m_messages.showMessage(ReadFailedText + u'\n' + QDir(m_folder).filePath(DiskRecord::fileName()));
        return Read::AskAgain;
    }
    // A medium out of order is rejected rather than placed at its own offset, so slices always
    // arrive in sequence.
    if (record->number != disk) {
        m_messages.showTimedMessage(DiskCheck::wrongNumberText());
        return Read::AskAgain;
    }
    // first is empty while disk 1 is read, so disk 1 fixes the set that every later medium must
    // match.
    if (first && !record->sameSet(*first)) {
        m_messages.showMessage(BackupTexts::OtherSet);
        return Read::AskAgain;
    }
    QFile sliceFile(QDir(m_folder).filePath(item.mediumName()));
    if (!sliceFile.open(QIODevice::ReadOnly)) {
        m_messages.showMessage(ReadFailedText + u'\n' + BackupTexts::SliceMissing.arg(sliceFile.fileName()));
        return Read::AskAgain;
    }
    const QByteArray slice = sliceFile.readAll();
    // only the last medium holds less than a whole slice
    const bool wrongSize = record->last ? slice.size() > MediumSlices::SliceSize : slice.size() != MediumSlices::SliceSize;
    if (sliceFile.error() != QFile::NoError || wrongSize) {
        m_messages.showMessage(ReadFailedText + u'\n' + BackupTexts::SliceMissing.arg(sliceFile.fileName()));
        return Read::AskAgain;
    }
    // Disk n lands at (n−1)·1,300,000 bytes. A failure here concerns the local file, not the
    // medium, and ends the restore.
    if (!assembly.seek(MediumSlices::offset(disk)) || assembly.write(slice) != slice.size())
        throw BackupFailure(BackupTexts::RestoreFailed.arg(assembly.errorString()));
    // Only the first accepted record is kept; later records only vouch for their own number and
    // set.
    if (!first)
        first = record;
    last = record->last;
    m_messages.showTimedMessage(QStringLiteral("اطلاعات با موفقيت از فلاپي بازيابي شد."));
    return Read::Taken;
}

bool MediumRestore::run(const DataPaths &paths, const BackupItem &item, DataLink *link, const Progress &progress)
{
    const QString hardDiskCopy = item.hardDiskCopy(paths);
    try {
        // assembled beside the hard-disk copy, which stays as it is until the set is restored
        const QString folder = QFileInfo(hardDiskCopy).absolutePath();
        if (!QDir().mkpath(folder))
            throw BackupFailure(BackupTexts::RestoreFailed.arg(folder));
        // Runs before the temporary file below is created.
        HardDiskCopy::clearLeftovers(hardDiskCopy);
        // A hidden name in the same folder as the hard-disk copy, so the final rename stays within
        // one directory; QTemporaryFile replaces the XXXXXX with a unique suffix.
        QTemporaryFile assembly(folder + QStringLiteral("/.") + QFileInfo(hardDiskCopy).fileName() + QStringLiteral(".disks-XXXXXX"));
        if (!assembly.open())
            throw BackupFailure(BackupTexts::RestoreFailed.arg(assembly.errorString() + QStringLiteral(":\n") + folder));

        std::optional<DiskRecord> first;
        bool last = false;
        // The loop ends only when a taken record is marked last; disk advances only after a Taken
        // read.
        for (int disk = 1; !last;) {
            // When numberedDisk returns false the restore stops, and QTemporaryFile removes the
            // partial assembly.
            if (!m_requests.numberedDisk(DiskCheck::requestText(disk), disk)) {
                m_messages.showMessage(BackupTexts::MediumRestoreIncomplete);
                return false;
            }
            if (readDisk(disk, item, first, assembly, last) == Read::AskAgain)
                continue;
            // Example: the first record says 3 disks but disk 2 arrives marked last, so the set is
            // reported incomplete. The check applies only to identified sets.
            if (last && first->identified() && disk != first->diskCount) {
                m_messages.showMessage(BackupTexts::SetIncomplete);
                return false;
            }
            // Progress is reported only when the first record gives a disk count above zero.
            if (progress && first->diskCount > 0)
                progress(disk, first->diskCount);
            ++disk;
        }
        // The data is flushed and synced to disk before it is hashed and restored from.
        if (!assembly.flush() || ::fsync(assembly.handle()) != 0)
            throw BackupFailure(BackupTexts::RestoreFailed.arg(assembly.errorString()));
        if (first->identified()) {
            QCryptographicHash digest(QCryptographicHash::Sha256);
            // The hash is read from the start of the assembly, and the size is compared against
            // the recorded total length.
            assembly.seek(0);
            digest.addData(&assembly);
            if (uint64_t(assembly.size()) != first->totalLength || digest.result() != first->digest) {
                m_messages.showMessage(BackupTexts::SetIncomplete);
                return false;
            }
        }
        // The file is closed for the restore but still removed when assembly is destroyed, unless
        // auto-remove is turned off after the rename.
        assembly.close();

        HardDiskCopy::RestoreOptions options;
        options.confirm = [this](const QString &question) { return m_messages.askDestructive(question); };
        options.contentVouchedFor = first->identified(); // the set's own digest was checked above
        // Any throw from here on is caught below and reported.
        HardDiskCopy::restore(assembly.fileName(), item, paths, link, options);
        m_messages.showTimedMessage(BackupTexts::RestoredFromFolder.arg(QDir::toNativeSeparators(m_folder)));
        // the hard-disk copy now holds what was restored, as after any restore from media; its
        // digest file names both copies until the rename is done
        BackupAbout about = BackupAbout::describing(item, paths);
        // about lists only the assembled file's digest.
        about.digests = QStringList{QString::fromLatin1(BackupAbout::digestOf(assembly.fileName()))};
        BackupAbout both = about;
        QString ignored;
        // Failures of these reads and writes are ignored, because the live file has already been
        // restored.
        if (const auto previous = BackupAbout::read(hardDiskCopy, &ignored))
            both.digests += previous->digests;
        both.write(hardDiskCopy, &ignored);
        // the live file is restored either way; a hard-disk copy not replaced keeps what it held
        if (AtomicFile::rename(assembly.fileName(), hardDiskCopy, &ignored)) {
            assembly.setAutoRemove(false);
            about.write(hardDiskCopy, &ignored);
        }
    } catch (const BackupFailure &failure) {
        m_messages.showMessage(failure.text());
        return false;
    } catch (const StartupError &failure) {
        m_messages.showMessage(BackupTexts::RestoreFailed.arg(failure.text()));
        return false;
    }
    m_messages.showTimedMessage(QStringLiteral("بازيابي اطلاعات از فلاپي ها با موفقيت انجام شد"));
    return true;
}
