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
inline const QString LiveUntouched = QStringLiteral("\nاطلاعات فعلي دست نخورده باقي ماند.");

inline const QString OtherSet = QStringLiteral("اين ديسك از مجموعه پشتيبان ديگري است؛ ديسكهاي يك پشتيبان را با هم بكار بريد.");
inline const QString SliceMissing = QStringLiteral("فايل اطلاعات پشتيبان در اين ديسك نيست يا كامل نيست:\n%1");
inline const QString SetIncomplete = QStringLiteral("مجموعه ديسكهاي پشتيبان كامل نيست يا با هم نمي خواند؛ اطلاعات بازيابي نشد.");
inline const QString MediumRestoreIncomplete = QStringLiteral("بازيابي اطلاعات از فلاپي ها ناقص مي باشد  !!");

} // namespace BackupTexts
