#pragma once

#include <QStringList>

// The windows the gallery draws beyond the registered ones (each opened on demo rows, or
// from inside another window in the program): detail windows, code dialogs, search windows,
// message windows, the picture windows, the format windows and the print preview. The
// gallery fails when one of them was not drawn, and its test looks for each picture.
namespace GalleryWindows {

inline QStringList extra()
{
    return {QStringLiteral("Dolvira"),         QStringLiteral("EmployeeDTL"),       QStringLiteral("BaseVarPerson"),
            QStringLiteral("JobRecordCode"),   QStringLiteral("JobRecord-issue"),   QStringLiteral("StaffGroupDtlInfo"),
            QStringLiteral("GTRDtlInfo-group"), QStringLiteral("MonthDTLPerson"),   QStringLiteral("DiskGetMsg"),
            QStringLiteral("DiskMsg"),         QStringLiteral("VamDetail"),         QStringLiteral("VamDTL"),
            QStringLiteral("VamCode"),         QStringLiteral("BankMelli"),         QStringLiteral("Bank_Bimeh_Work"),
            QStringLiteral("DiskBankMelli"),   QStringLiteral("DiskBankMelli_Siba"), QStringLiteral("DiskBankMellat"),
            QStringLiteral("DiskBankTejarat"), QStringLiteral("DiskBankBM"),        QStringLiteral("BankStructCode"),
            QStringLiteral("MessageFrm"),      QStringLiteral("YesNoFrm"),          QStringLiteral("FishDefinition"),
            QStringLiteral("FishRptFRM-chosen"), QStringLiteral("ReportDefinition"), QStringLiteral("TitleDtlInfo"),
            QStringLiteral("VarDtlInfo"),      QStringLiteral("TableDtlInfo"),      QStringLiteral("RowDtlInfo"),
            QStringLiteral("JobDtlInfo"),      QStringLiteral("PlaceDtlInfo"),      QStringLiteral("EducateDtlInfo"),
            QStringLiteral("StaffGroupCode"),  QStringLiteral("JobCode"),           QStringLiteral("PlaceCode"),
            QStringLiteral("EducateCode"),     QStringLiteral("TitleVarCode"),      QStringLiteral("TitleIncCode"),
            QStringLiteral("TitleDecCode"),    QStringLiteral("VarCode"),           QStringLiteral("TableCode"),
            QStringLiteral("EmployeeCode"),    QStringLiteral("SelectPic"),         QStringLiteral("OnePic"),
            QStringLiteral("Search_EMP"),      QStringLiteral("Search_PRN"),        QStringLiteral("Search_REF"),
            QStringLiteral("Search_VAM"),      QStringLiteral("SearchName"),        QStringLiteral("ReportPreview")};
}

} // namespace GalleryWindows
