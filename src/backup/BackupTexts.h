/*
 * Holds the Persian messages about backup and restore that are shown to the clerk, as shared
 * constants. Texts with %1, %2 or %3 are filled in with QString::arg. Most of them put the file
 * path on its own line after the sentence.
 */
#pragma once

#include <QString>

// The clerk's texts of backup and restore that more than one class shows.
namespace BackupTexts {

inline const QString NoBackup = QStringLiteral("اطلاعات پشتيباني وجود ندارد");
inline const QString LiveMissing = QStringLiteral("فايل اطلاعاتي كه بايد پشتيباني شود پيدا نشد:\n%1");
inline const QString NotDatabase = QStringLiteral("اين فايل بانك اطلاعاتي برنامه نيست:\n%1");
inline const QString Damaged = QStringLiteral("اين فايل خراب است و بررسي درستي آن موفق نبود:\n%1");
inline const QString NotBase = QStringLiteral("اين فايل اطلاعات كلي و پايه اي ليست حقوق نيست:\n%1");
inline const QString NotMonth = QStringLiteral("اين فايل اطلاعات ليست ماهانه نيست:\n%1");
inline const QString BackupFailed = QStringLiteral("پشتيباني انجام نشد:\n%1\nپشتيبان قبلي دست نخورده باقي ماند.");
inline const QString RestoreFailed = QStringLiteral("بازيابي انجام نشد:\n%1\nاطلاعات فعلي دست نخورده باقي ماند.");
// Newer takes three arguments in order: the file, the table version found in that file, and the
// highest table version this program knows.
inline const QString Newer = QStringLiteral(
    "اين پشتيبان با نسخه جديدتري از برنامه نوشته شده است و اين نسخه برنامه آن را نميشناسد:\n%1\n"
    "(نسخه جدولهاي فايل %2، اين برنامه تا نسخه %3)\nنسخه جديد برنامه را نصب كنيد.");
inline const QString DigestDiffers = QStringLiteral(
    "محتواي اين پشتيبان با چكيده اي كه هنگام پشتيباني ثبت شد نمي خواند؛ فايل پس از پشتيباني تغيير كرده يا خراب شده است:\n%1");
inline const QString DigestUnreadable = QStringLiteral("فايل چكيده اين پشتيبان خوانده نشد يا چكيده اي در آن نيست:\n%1");
inline const QString NoDigest = QStringLiteral(
    "براي اين پشتيبان چكيده اي ثبت نشده است (پشتيبان نسخه قديمي تر برنامه)؛ درستي محتوا و آنچه در آن است را نميتوان سنجيد.");
// OtherOrganisation takes the backup's organisation name first and the current data's name second.
// The guillemets around each value keep a name with spaces readable.
inline const QString OtherOrganisation = QStringLiteral("اين پشتيبان از مؤسسه ديگري است:\nپشتيبان: «%1»\nاطلاعات فعلي: «%2»");
// OtherList takes the backup's month first, then the month that is being restored.
inline const QString OtherList = QStringLiteral("اين پشتيبان ليست ماه %1 است، نه ليست ماه %2 كه بازيابي ميشود.");
inline const QString ListsNotInBackup = QStringLiteral(
    "اين پشتيبان قديمي تر از ليستهاي زير است و آنها را نميشناسد:\n%1\n"
    "فايل اين ليستها پاك نميشود؛ بررسي بعدي پوشه اطلاعات آنها را در پوشه جداگانه اي كنار ميگذارد.");
inline const QString InsideDataFolder = QStringLiteral(
    "پشتيبان را نميتوان درون پوشه اطلاعات برنامه نوشت، جز در پوشه DATA/BACK:\n%1");
inline const QString OtherFileThere = QStringLiteral(
    "در اين مسير فايلي هست كه پشتيبان همين نوع اطلاعات نيست و جايگزين نميشود:\n%1");
// AskRestore, RestoreRefused and LiveUntouched each begin with a newline, so they can be appended
// to another message instead of standing alone.
inline const QString AskRestore = QStringLiteral("\nآيا بازيابي انجام شود؟");
inline const QString RestoreRefused = QStringLiteral("\nبازيابي انجام نشد.");
inline const QString LiveUntouched = QStringLiteral("\nاطلاعات فعلي دست نخورده باقي ماند.");

inline const QString OtherSet = QStringLiteral("اين ديسك از مجموعه پشتيبان ديگري است؛ ديسكهاي يك پشتيبان را با هم بكار بريد.");
inline const QString SliceMissing = QStringLiteral("فايل اطلاعات پشتيبان در اين ديسك نيست يا كامل نيست:\n%1");
inline const QString SetIncomplete = QStringLiteral("مجموعه ديسكهاي پشتيبان كامل نيست يا با هم نمي خواند؛ اطلاعات بازيابي نشد.");
// a restore from a removable medium names the folder it was read from; the path reads left to right
inline const QString RestoredFromFolder = QStringLiteral("بازيابي اطلاعات از پوشه \u2066%1\u2069 با موفقيت انجام شد");
inline const QString MediumRestoreIncomplete = QStringLiteral("بازيابي اطلاعات از فلاپي ها ناقص مي باشد  !!");

} // namespace BackupTexts
