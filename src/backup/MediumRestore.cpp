#include "backup/MediumRestore.h"

#include "app/Messages.h"
#include "backup/BackupFailure.h"
#include "backup/BackupTexts.h"
#include "backup/MediumSlices.h"
#include "family/DiskCheck.h"
#include "family/DiskRecord.h"
#include "family/DiskRequests.h"
#include "storage/AtomicFile.h"
#include "storage/DataPaths.h"
#include "storage/StartupError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {

const QString ReadFailedText = QStringLiteral(" از ديسكت نميتوان اطلاعي خواند!!");
} // namespace

MediumRestore::MediumRestore(Messages &messages, DiskRequests &requests, const QString &driveFolder)
    : m_messages(messages), m_requests(requests), m_folder(driveFolder)
{
}

MediumRestore::Read MediumRestore::readDisk(int disk, const BackupItem &item, std::optional<DiskRecord> &first,
                                            QFile &assembly, bool &last)
{
    const auto record = DiskRecord::readFrom(m_folder);
    if (!record) {
        m_messages.showMessage(ReadFailedText + u'\n' + QDir(m_folder).filePath(DiskRecord::fileName()));
        return Read::AskAgain;
    }
    if (record->number != disk) {
        m_messages.showTimedMessage(DiskCheck::wrongNumberText());
        return Read::AskAgain;
    }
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
    if (!assembly.seek(MediumSlices::offset(disk)) || assembly.write(slice) != slice.size())
        throw BackupFailure(BackupTexts::RestoreFailed.arg(assembly.errorString()));
    if (!first)
        first = record;
    last = record->last;
    m_messages.showTimedMessage(QStringLiteral("اطلاعات با موفقيت از فلاپي بازيابي شد."));
    return Read::Taken;
}

bool MediumRestore::run(const DataPaths &paths, const BackupItem &item, DataLink *link, const HardDiskCopy::Progress &progress)
{
    // The set is abandoned: the clerk has been told why.
    struct Abandoned
    {
    };
    const QString hardDiskCopy = item.hardDiskCopy(paths);
    bool restored = false;
    try {
        // assembled beside the hard-disk copy, which stays as it is until the set is restored
        // and is then replaced by the assembled file
        const QString folder = QFileInfo(hardDiskCopy).absolutePath();
        if (!QDir().mkpath(folder))
            throw BackupFailure(BackupTexts::RestoreFailed.arg(folder));
        QString error;
        const bool replaced = AtomicFile::replace(hardDiskCopy, [&](const QString &path) {
            QFile assembly(path);
            if (!assembly.open(QIODevice::ReadWrite))
                throw BackupFailure(BackupTexts::RestoreFailed.arg(assembly.errorString() + QStringLiteral(":\n") + folder));
            std::optional<DiskRecord> first;
            bool last = false;
            for (int disk = 1; !last;) {
                if (!m_requests.numberedDisk(DiskCheck::requestText(disk), disk)) {
                    m_messages.showMessage(BackupTexts::MediumRestoreIncomplete);
                    throw Abandoned();
                }
                if (readDisk(disk, item, first, assembly, last) == Read::AskAgain)
                    continue;
                if (last && first->identified() && disk != first->diskCount) {
                    m_messages.showMessage(BackupTexts::SetIncomplete);
                    throw Abandoned();
                }
                if (progress && first->diskCount > 0)
                    progress(disk, first->diskCount);
                ++disk;
            }
            if (!assembly.flush())
                throw BackupFailure(BackupTexts::RestoreFailed.arg(assembly.errorString()));
            if (first->identified()) {
                QCryptographicHash digest(QCryptographicHash::Sha256);
                assembly.seek(0);
                digest.addData(&assembly);
                if (uint64_t(assembly.size()) != first->totalLength || digest.result() != first->digest) {
                    m_messages.showMessage(BackupTexts::SetIncomplete);
                    throw Abandoned();
                }
            }
            assembly.close();
            if (!AtomicFile::syncFile(path))
                throw BackupFailure(BackupTexts::RestoreFailed.arg(QString::fromLocal8Bit(strerror(errno))));
            HardDiskCopy::restore(path, item.livePath(paths), item.kind, link);
            restored = true;
            m_messages.showTimedMessage(QStringLiteral("بازيابي اطلاعات از هارد ديسك با موفقيت انجام شد"));
        }, &error);
        // the live file is restored either way; a hard-disk copy not replaced keeps what it held
        if (!replaced && !restored)
            throw BackupFailure(BackupTexts::RestoreFailed.arg(error + QStringLiteral(":\n") + hardDiskCopy));
    } catch (const Abandoned &) {
        return false;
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
