/*
 * Holds the main window's menu and picture buttons as static tables, built on first use and kept
 * until the program ends, and looks entries up by object name. Entries are listed in display
 * order. An entry's parent names its menu, and a command's window is the name under which the
 * controller looks up its opener.
 */
#include "shell/MainMenuModel.h"

namespace MainMenuModel {

namespace {

using K = MenuEntry::Kind;
using G = MenuEntry::Guard;

// A menu has no shortcut and no window; the empty default parent makes it top-level, and its guard
// stays None through the member initializer.
MenuEntry menu(const char *name, const char *caption, const char *parent = "")
{
    return {K::Menu, QString::fromUtf8(name), QString::fromUtf8(caption), {}, QString::fromUtf8(parent), {}};
}

// An empty shortcut string gives an empty QString, meaning the command has no key.
MenuEntry command(const char *name, const char *caption, const char *shortcut, const char *parent, const char *window,
                  G guard = G::None)
{
    return {K::Command, QString::fromUtf8(name), QString::fromUtf8(caption), QString::fromUtf8(shortcut),
            QString::fromUtf8(parent), QString::fromUtf8(window), guard};
}

// A separator's caption is "-". Its object name still has to be unique, because find returns only
// the first entry with a given name.
MenuEntry separator(const char *name, const char *parent)
{
    return {K::Separator, QString::fromUtf8(name), QStringLiteral("-"), {}, QString::fromUtf8(parent), {}};
}

std::vector<MenuEntry> build()
{
    // Within each parent, items appear in the order listed here. General_Inf_M is a menu nested
    // under DeclareM, and its commands name it as their parent. The exit entry is written out in
    // full because none of the helpers makes Kind::Exit.
    std::vector<MenuEntry> all = {
        // the first top-level entry is six blanks with no items
        menu("Blank_M", "      "),
        menu("Activity_M", "&عمليات"),
        command("Personel_M", "ليست كارمندان", "Ctrl+E", "Activity_M", "EmployeeList"),
        command("RefList_M", "ليست مرجع", "Shift+F12", "Activity_M", "ReferenceList"),
        command("SetVam_SaveM", "تخصيص وام و پس انداز", "", "Activity_M", "VamList"),
        separator("P002", "Activity_M"),
        command("CreateListM", "ايجاد ليست ماهانه", "Ctrl+N", "Activity_M", "NewList", G::StaffGroupExists),
        command("CorrectListM", "تصحيح آخرين ليست", "Ctrl+F12", "Activity_M", "MonthListfrm", G::HistoryExists),
        command("DeleteListM", "حذف آخرين ليست", "", "Activity_M", "DeleteLastList"),
        separator("po09", "Activity_M"),
        command("CalculatorMachineM", "ماشين حساب", "F9", "Activity_M", "CalculatorFRM"),
        separator("po998877", "Activity_M"),
        {K::Exit, QStringLiteral("Exit_M"), QStringLiteral("خروج"), QStringLiteral("Ctrl+X"), QStringLiteral("Activity_M"), {}},
        menu("Reports_M", "&گزارشات"),
        command("SetupJobM", "احكام كارگزيني", "", "Reports_M", "JobRecord", G::JobSetupExists),
        separator("mj89", "Reports_M"),
        command("PrintReportM", "چاپ گزارشات", "F5", "Reports_M", "PrintRptFRM"),
        command("PrintFishM", "چاپ فيش حقوقي", "F8", "Reports_M", "FishRptFRM"),
        command("PrintTermRPT", "چاپ گزارشات ادواري", "", "Reports_M", "PrintTermRptFRM"),
        menu("DeclareM", "&تعاريف"),
        menu("General_Inf_M", "&مشخصات عمومي كارمندان", "DeclareM"),
        command("StaffGroup_M", "گروه كارمندان", "", "General_Inf_M", "StaffGroupsFRM"),
        command("JobM", "سمتهاي شغلي", "", "General_Inf_M", "JobsFRM"),
        command("PlaceM", "محل خدمت", "", "General_Inf_M", "PlacesFRM"),
        command("Education_M", " مقاطع تحصيلي", "", "General_Inf_M", "EducateList"),
        separator("P0012", "DeclareM"),
        command("GlobalVarM", "متغيرهاي عمومي", "", "DeclareM", "VarList"),
        command("GlobalTableM", "جداول عمومي", "", "DeclareM", "TableList"),
        separator("p00123", "DeclareM"),
        command("ListTitleM", "سر ستونهاي ليست", "Shift+F1", "DeclareM", "TitleList"),
        command("CalculateWayM", "نحوه محاسبات ستونها", "", "DeclareM", "GTRDtlInfo"),
        command("Formul_M", "فرمول هاي محاسباتي", "", "DeclareM", "Formul_Define"),
        command("VamAndSaveM", "وام و پس انداز", "", "DeclareM", "Vam_Save_Declare"),
        separator("ui09", "DeclareM"),
        command("ReportDefine", "گزارش ها", "Shift+F8", "DeclareM", "ReportDefList"),
        command("FishM", "فيش حقوقي", "", "DeclareM", "FishDefList"),
        separator("p0098", "DeclareM"),
        command("BankStructM", "ساختار فايلهاي ارسال به بانك", "", "DeclareM", "BankList"),
        separator("ppooii", "DeclareM"),
        command("DepartInfoM", "مشخصات مؤسسه", "", "DeclareM", "Department"),
        menu("BackRestoreM", "&پشتيباني"),
        command("BackupM", "تهيه پشتيبان", "", "BackRestoreM", "BackupDbf"),
        command("RestoreM", "استفاده از پشتيبان", "", "BackRestoreM", "Restore"),
        separator("plmn", "BackRestoreM"),
        command("DiskBankM", "ارسال به بانك", "", "BackRestoreM", "DiskBank"),
        menu("Help_M", "&راهنما"),
        command("AboutM", "درباره", "", "Help_M", "About"),
    };
    return all;
}

} // namespace

const std::vector<MenuEntry> &entries()
{
    // The function-local static is built once, on first call, so the pointers that find returns
    // stay valid for the rest of the program.
    static const std::vector<MenuEntry> all = build();
    return all;
}

const MenuEntry *find(const QString &objectName)
{
    // A linear scan over the whole table that stops at the first match; a name with no entry
    // returns null.
    for (const MenuEntry &entry : entries())
        if (entry.objectName == objectName)
            return &entry;
    return nullptr;
}

const std::vector<PictureButtonEntry> &pictureButtons()
{
    // There are six entries, matching HoverHighlighter::ButtonCount, and the button index is the
    // position in this list. The picture names are the keys Artwork::picture draws. The exit
    // button's command is empty.
    static const std::vector<PictureButtonEntry> buttons = {
        {QStringLiteral("Image4"), QStringLiteral("EMLISTIMG1"), QStringLiteral("EMLISTIMG2"), QStringLiteral("Personel_M"), QStringLiteral("ليست كارمندان")},
        {QStringLiteral("Image5"), QStringLiteral("REFIMG1"), QStringLiteral("REFIMG2"), QStringLiteral("RefList_M"), QStringLiteral("ليست مرجع")},
        {QStringLiteral("Image6"), QStringLiteral("CLLIMG1"), QStringLiteral("CLLIMG2"), QStringLiteral("CorrectListM"), QStringLiteral("تصحيح آخرين ليست")},
        {QStringLiteral("Image7"), QStringLiteral("PRIMG1"), QStringLiteral("PRIMG2"), QStringLiteral("PrintReportM"), QStringLiteral("چاپ گزارشات")},
        {QStringLiteral("Image8"), QStringLiteral("FishIMG1"), QStringLiteral("FishIMG2"), QStringLiteral("PrintFishM"), QStringLiteral("چاپ فيش حقوقي")},
        {QStringLiteral("Image3"), QStringLiteral("Exit1IMG"), QStringLiteral("Exit2IMG"), QString(), QStringLiteral("خروج")},
    };
    return buttons;
}

} // namespace MainMenuModel
