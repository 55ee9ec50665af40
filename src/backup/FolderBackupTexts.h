/*
 * Collects the Persian messages of the whole-folder backup and its restore. Texts with
 * placeholders are filled in with QString::arg. BackupFailed, RestoreFailed and Damaged are the
 * wrappers that FolderArchive and FolderRestore put around a lower-level cause before throwing
 * BackupFailure.
 */
#pragma once

#include <QString>

// The clerk's texts of the whole-folder backup and its restore.
namespace FolderBackupTexts {

inline const QString BackupTitle = QStringLiteral("پشتيباني تمام پوشه اطلاعات برنامه");
inline const QString RestoreTitle = QStringLiteral("بازيابي تمام پوشه اطلاعات برنامه");
inline const QString BackupDone = QStringLiteral("پشتيباني تمام پوشه اطلاعات برنامه با موفقيت انجام شد:\n%1");
// RestoreDone takes the backup's description first, then the path where the previous data folder
// was kept.
inline const QString RestoreDone = QStringLiteral(
    "بازيابي تمام پوشه اطلاعات برنامه از اين پشتيبان با موفقيت انجام شد:\n%1\n"
    "پوشه اطلاعات قبلي دست نخورده در اين محل نگه داشته شد:\n%2");
inline const QString BackupFailed = QStringLiteral("پشتيباني تمام پوشه اطلاعات انجام نشد:\n%1\nپشتيبانهاي قبلي دست نخورده باقي ماندند.");
inline const QString RestoreFailed = QStringLiteral("بازيابي تمام پوشه اطلاعات انجام نشد:\n%1\nپوشه اطلاعات فعلي دست نخورده باقي ماند.");
inline const QString NotArchive = QStringLiteral("اين فايل پشتيبان تمام پوشه اطلاعات برنامه نيست:\n%1");
// Damaged takes the archive path first, then the member path or check that failed, such as
// integrity_check.
inline const QString Damaged = QStringLiteral("فايل پشتيبان خراب است؛ محتواي آن با فهرست ثبت شده در آن نمي خواند:\n%1\n%2");
inline const QString NoArchive = QStringLiteral("فايل پشتيبان پيدا نشد:\n%1");
// NotOurs is thrown from the restore's schema update with the member's DATA/ path.
inline const QString NotOurs = QStringLiteral("اين فايل در پشتيبان، بانك اطلاعاتي اين برنامه نيست:\n%1");
inline const QString NoneChosen = QStringLiteral("هيچ پشتيباني از تمام پوشه اطلاعات انتخاب نشده است.");
inline const QString NoGenerations = QStringLiteral("هنوز هيچ پشتيباني از تمام پوشه اطلاعات تهيه نشده است.");
// AskRestore takes the chosen backup's description and is shown as a destructive question before
// anything is touched.
inline const QString AskRestore = QStringLiteral(
    "تمام پوشه اطلاعات برنامه با پشتيبان زير جايگزين ميشود:\n%1\nپوشه فعلي كنار گذاشته و نگه داشته ميشود.\nآيا بازيابي انجام شود؟");
// FolderArchive::write throws BadDestination when the target's folder is not an existing
// directory.
inline const QString BadDestination = QStringLiteral("پوشه مقصد پشتيبان وجود ندارد يا در پوشه اطلاعات برنامه است:\n%1");
inline const QString Contents = QStringLiteral("%1   %2   %3 ليست ماهانه%4   %5 كارمند");
inline const QString ListSpan = QStringLiteral(" (%1 تا %2)");
inline const QString InterruptedTidied = QStringLiteral("كار نيمه تمام بازيابي تمام پوشه كه متوقف شده بود مرتب شد:\n%1");
inline const QString Unreadable = QStringLiteral("%1   اين پشتيبان خوانده نشد");

} // namespace FolderBackupTexts
