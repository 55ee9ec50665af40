/*
 * Builds the gallery's ordered list of named window openers. It starts from the registered
 * windows, with DeleteLastList replaced by its question alone. It then appends, in a fixed order:
 * detail windows on demo records, structure-settings and transfer-format windows for structures
 * the demo data holds, the inner detail, new-code and search windows, message windows, and the
 * definition and print windows. Each opener captures context and the parent by value and makes its
 * window only when called, then runs it modally and destroys it. Some decisions are fixed when the
 * list is built rather than when the window opens: firstKey lookups in addInnerWindows, the check
 * that structures exist, and the check that a month can be listed.
 */
#include "GalleryWindows.h"

#include "codetables/CodeTableMembers.h"
#include "codetables/ui/EducateCode.h"
#include "codetables/ui/EducateDtlInfo.h"
#include "codetables/ui/JobCode.h"
#include "codetables/ui/JobDtlInfo.h"
#include "codetables/ui/PlaceCode.h"
#include "codetables/ui/PlaceDtlInfo.h"
#include "codetables/ui/StaffGroupCode.h"
#include "definitions/DefinitionMembers.h"
#include "definitions/ui/RowDtlInfo.h"
#include "definitions/ui/TableCode.h"
#include "definitions/ui/TableDtlInfo.h"
#include "definitions/ui/TitleDecCode.h"
#include "definitions/ui/TitleDtlInfo.h"
#include "definitions/ui/TitleIncCode.h"
#include "definitions/ui/TitleVarCode.h"
#include "definitions/ui/VarCode.h"
#include "definitions/ui/VarDtlInfo.h"
#include "media/ui/DiskMsg.h"
#include "personnel/DecreeForm.h"
#include "personnel/ui/EmployeeCode.h"
#include "personnel/ui/OnePic.h"
#include "personnel/ui/SearchName.h"
#include "personnel/ui/Search_EMP.h"
#include "personnel/ui/Search_PRN.h"
#include "personnel/ui/Search_REF.h"
#include "personnel/ui/Search_VAM.h"
#include "reports/DecreePrintout.h"
#include "reports/PrintContext.h"
#include "reports/ui/ReportPreview.h"
#include "codetables/ui/StaffGroupDtlInfo.h"
#include "definitions/ui/GTRDtlInfo.h"
#include "demo/DemoDataFolder.h"
#include "family/CodeTableStore.h"
#include "media/DiskCheck.h"
#include "media/ui/DiskGetMsg.h"
#include "family/ui/SelectPic.h"
#include "loans/LoanGrantRepository.h"
#include "loans/LoanTypeRepository.h"
#include "loans/ui/VamCode.h"
#include "loans/ui/VamDTL.h"
#include "loans/ui/VamDetail.h"
#include "payroll/LastListDeletion.h"
#include "payroll/HistoryStore.h"
#include "payroll/MonthListModel.h"
#include "payroll/ui/BaseVarPerson.h"
#include "payroll/ui/MonthDTLPerson.h"
#include "personnel/ui/EmployeeDTL.h"
#include "personnel/ui/JobRecord.h"
#include "personnel/ui/JobRecordCode.h"
#include "reports/ui/PrintWindow.h"
#include "reports/ui/ReportDefinition.h"
#include "shell/ui/MessageFrm.h"
#include "shell/ui/YesNoFrm.h"
#include "storage/DataLink.h"
#include "transfer/TransferChoice.h"
#include "transfer/TransferStructures.h"
#include "transfer/ui/BankStructCode.h"
#include "transfer/ui/StructSettingsWindow.h"
#include "transfer/ui/TransferFormatWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <memory>

namespace GalleryWindows {

namespace {

// The key of the first row of a member's table, 1 when the table is empty.
int64_t firstKey(Database &db, const CodeFamilyMember &member)
{
    // Reads only the code column and takes the first row in the order rows() returns them.
    const std::vector<CodeTableStore::Row> rows = CodeTableStore(db, member.table).rows({member.table.code});
    // When the table is empty, key 1 is returned so the window still opens.
    return rows.empty() ? 1 : rows.front().key;
}

// A window made when its turn comes and run as a dialog.
template<typename Make>
WindowRegistry::Opener modal(Make make)
{
    // make is copied into the opener, and the window lives only for its exec before the unique_ptr
    // frees it.
    return [make] {
        auto window = make();
        window->exec();
    };
}

// The windows opened from inside other windows, each on the first row of its table.
void addInnerWindows(Windows &windows, AppContext context, QWidget *parent)
{
    // The keys below are looked up now, while the list is built. Rows added later do not change
    // which row a window opens on.
    Database &base = context.data.base();
    const auto add = [&windows](const char *name, WindowRegistry::Opener opener) {
        windows.emplace_back(QString::fromLatin1(name), std::move(opener));
    };
    // detail windows of the code tables and of the payroll definitions
    const int64_t job = firstKey(base, CodeTableMembers::jobs());
    add("JobDtlInfo", modal([=] { return std::make_unique<JobDtlInfo>(context, job, parent); }));
    const int64_t place = firstKey(base, CodeTableMembers::places());
    add("PlaceDtlInfo", modal([=] { return std::make_unique<PlaceDtlInfo>(context, place, parent); }));
    const int64_t degree = firstKey(base, CodeTableMembers::educationDegrees());
    add("EducateDtlInfo", modal([=] { return std::make_unique<EducateDtlInfo>(context, degree, parent); }));
    // an earning column the demo organisation named
    add("TitleDtlInfo", modal([=] { return std::make_unique<TitleDtlInfo>(context, DemoDataFolder::FormulaColumnCode, parent); }));
    const int64_t variable = firstKey(base, DefinitionMembers::variables());
    add("VarDtlInfo", modal([=] { return std::make_unique<VarDtlInfo>(context, variable, parent); }));
    const int64_t table = firstKey(base, DefinitionMembers::lookupTables());
    add("TableDtlInfo", modal([=] { return std::make_unique<TableDtlInfo>(context, table, parent); }));
    // Reads the code of the first lookup table. That code picks the file holding its rows; for
    // example, code 3 gives tableFile(3), and table 1's file is used when nothing is read.
    const std::vector<QVariant> code = CodeTableStore(base, DefinitionMembers::lookupTables().table).read(table, {DefinitionMembers::lookupTables().table.code});
    const QString rowsFile = context.data.paths().tableFile(code.empty() ? 1 : code.front().toInt());
    add("RowDtlInfo", [=] {
        // The rows file is opened on each call, firstKey is run on it then, and it is closed when
        // the opener returns.
        Database rows(rowsFile);
        RowDtlInfo window(context, rows, firstKey(rows, DefinitionMembers::lookupRows()), parent);
        window.exec();
    });
    // the new-code dialogs, each proposing or awaiting a code; closing adds nothing
    add("StaffGroupCode", modal([=] { return std::make_unique<StaffGroupCode>(context, parent); }));
    add("JobCode", modal([=] { return std::make_unique<JobCode>(context, parent); }));
    add("PlaceCode", modal([=] { return std::make_unique<PlaceCode>(context, parent); }));
    add("EducateCode", modal([=] { return std::make_unique<EducateCode>(context, parent); }));
    add("TitleVarCode", modal([=] { return std::make_unique<TitleVarCode>(context, parent); }));
    add("TitleIncCode", modal([=] { return std::make_unique<TitleIncCode>(context, parent); }));
    add("TitleDecCode", modal([=] { return std::make_unique<TitleDecCode>(context, parent); }));
    add("VarCode", modal([=] { return std::make_unique<VarCode>(context, parent); }));
    add("TableCode", modal([=] { return std::make_unique<TableCode>(context, parent); }));
    add("EmployeeCode", modal([=] { return std::make_unique<EmployeeCode>(context, parent); }));
    // the search windows
    add("Search_EMP", modal([=] { return std::make_unique<Search_EMP>(context, parent); }));
    add("Search_PRN", modal([=] { return std::make_unique<Search_PRN>(context, parent); }));
    add("Search_REF", modal([=] { return std::make_unique<Search_REF>(context, parent); }));
    add("Search_VAM", modal([=] { return std::make_unique<Search_VAM>(context, parent); }));
    add("SearchName", modal([=] { return std::make_unique<SearchName>(context, parent); }));
    // the photograph enlarged
    const QString photograph = context.data.paths().employeePicture(DemoDataFolder::PhotographedEmployee);
    // The image is loaded only when the window opens; a missing photograph gives a null QImage.
    add("OnePic", modal([=] { return std::make_unique<OnePic>(QImage(photograph), parent); }));
    // the request for a diskette and the print preview of a decree
    add("DiskMsg", modal([=] {
        return std::make_unique<DiskMsg>(context, QStringLiteral("لطفا ديسكت را در درايو قرار دهيد"), QStringLiteral("/media/floppy"), parent);
    }));
    // The preview is shown only when the first demo decree opens; otherwise the opener does
    // nothing.
    add("ReportPreview", [=] {
        DecreeForm form(context);
        if (form.open(DemoDataFolder::FirstDecree))
            ReportPreview::show(DecreePrintout::build(form.printData(), PrintContext::of(context.state)), context.messages, parent);
    });
}

} // namespace

Windows all(const RecordedWindows &registered, AppContext context, QWidget *mainWindow)
{
    Windows windows;
    for (const auto &[name, opener] : registered.windows) {
        // Registered openers keep their order. Only DeleteLastList is swapped for an opener that
        // shows its question and runs no deletion.
        if (name == QStringLiteral("DeleteLastList")) {
            // a command that only asks: its question is drawn (the gallery answers every question no)
            windows.emplace_back(name, [context, mainWindow] {
                // When HistoryStore has no last list, the fixed ListEntry is used to word the
                // question.
                YesNoFrm window(LastListDeletion::question(HistoryStore::last(context.data.base()).value_or(ListEntry{1, 1403, 7, 30})),
                                mainWindow, YesNoFrm::Stakes::Destructive);
                window.exec();
            });
            continue;
        }
        // Every other registered opener is kept as it is.
        windows.emplace_back(name, opener);
    }

    // filled detail windows and the two message windows
    windows.emplace_back(QStringLiteral("EmployeeDTL"), [context, mainWindow] {
        EmployeeDTL window(context, DemoDataFolder::PhotographedEmployee, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("BaseVarPerson"), [context, mainWindow] {
        BaseVarPerson window(context, DemoDataFolder::PhotographedEmployee, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("JobRecordCode"), [context, mainWindow] {
        JobRecordCode window(context, DemoDataFolder::PhotographedEmployee, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("JobRecord-issue"), [context, mainWindow] {
        JobRecord window(context, DemoDataFolder::FirstDecree, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("StaffGroupDtlInfo"), [context, mainWindow] {
        CodeTableStore groups(context.data.base(), CodeTableMembers::staffGroups().table);
        // Falls back to key 1 when the formula group's code is not found.
        StaffGroupDtlInfo window(context, groups.findByCode(DemoDataFolder::FormulaGroup).value_or(1), mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("GTRDtlInfo-group"), [context, mainWindow] {
        GTRDtlInfo window(context, mainWindow);
        // the formula group chosen, its columns listed and the formula's column current
        auto *groups = window.findChild<QComboBox *>(QStringLiteral("GroupCombo"));
        CodeTableStore staff(context.data.base(), CodeTableMembers::staffGroups().table);
        const int64_t key = staff.findByCode(DemoDataFolder::FormulaGroup).value_or(1);
        const QString name = staff.read(key, {QStringLiteral("Name")}).front().toString().trimmed();
        groups->setCurrentIndex(groups->findText(name));
        // setCurrentIndex does not emit activated, which QComboBox sends only on user choice.
        // Emitting it here makes the window react as if the group had been picked.
        emit groups->activated(groups->currentIndex());
        window.exec();
    });
    windows.emplace_back(QStringLiteral("MonthDTLPerson"), [context, mainWindow] {
        MonthListModel list(context);
        list.open();
        // The list is opened and ordered by number before find, so setCurrent gets the
        // photographed employee's position in that order.
        list.setOrder(RegisterOrder::Number);
        list.setCurrent(list.find(QString::number(DemoDataFolder::PhotographedEmployee)));
        MonthDTLPerson window(context, list, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("DiskGetMsg"), [context, mainWindow] {
        DiskGetMsg window(context, DiskCheck::requestText(2), QStringLiteral("/media/floppy"), 2, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("VamDetail"), [context, mainWindow] {
        const std::optional<LoanGrant> grant = LoanGrantRepository(context.data.base()).load(DemoDataFolder::PhotographedGrant);
        // If the grant is not found, a default-constructed LoanGrant is shown.
        VamDetail window(context, grant.value_or(LoanGrant()), false, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("VamDTL"), [context, mainWindow] {
        // Takes the first loan type by position, or a default LoanType when there is none.
        const std::optional<LoanType> type = LoanTypeRepository(context.data.base()).atPosition(0);
        VamDTL window(context, type.value_or(LoanType()), false, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("VamCode"), [context, mainWindow] {
        VamCode window(context, mainWindow);
        window.exec();
    });
    // A structure missing from the data gets no window. The opener looks it up again and shows
    // nothing if it has gone by then.
    for (int code : {DemoDataFolder::BankMelliStructure, DemoDataFolder::InsuranceStructure}) {
        if (!TransferStructures::find(context.data.base(), code))
            continue;
        windows.emplace_back(code == DemoDataFolder::BankMelliStructure ? QStringLiteral("BankMelli") : QStringLiteral("Bank_Bimeh_Work"),
                             [context, mainWindow, code] {
                                 if (const std::optional<TransferStructure> structure = TransferStructures::find(context.data.base(), code))
                                     runStructSettings(*structure, context, mainWindow);
                             });
    }
    {
        // the format window of each kind, every employee of the demo list chosen
        TransferChoice choice(context);
        // listed is false when there are no years or the first month fails to open; then no format
        // window is added.
        const bool listed = !choice.years().empty() && choice.openMonth(choice.months(choice.years().front()).front());
        const std::pair<int, const char *> formats[] = {{DemoDataFolder::BankMelliStructure, "DiskBankMelli"},
                                                        {DemoDataFolder::SibaStructure, "DiskBankMelli_Siba"},
                                                        {DemoDataFolder::MellatStructure, "DiskBankMellat"},
                                                        {DemoDataFolder::TejaratStructure, "DiskBankTejarat"},
                                                        {DemoDataFolder::InsuranceStructure, "DiskBankBM"}};
        for (const auto &[code, name] : formats) {
            if (!listed || !TransferStructures::find(context.data.base(), code))
                continue;
            // The structured binding is copied through an init-capture (code = code), because a
            // structured binding cannot be captured directly before C++20.
            windows.emplace_back(QString::fromLatin1(name), [context, mainWindow, code = code] {
                TransferChoice chosen(context);
                if (chosen.years().empty() || !chosen.openMonth(chosen.months(chosen.years().front()).front()))
                    return;
                // Every employee is chosen before prepare. When prepare returns nothing, no format
                // window is shown.
                chosen.picks().chooseAll();
                if (std::optional<TransferSend> send = chosen.prepare(code))
                    runTransferFormat(std::move(*send), {QStringLiteral("/media/flash"), false}, context, mainWindow);
            });
        }
    }
    windows.emplace_back(QStringLiteral("SelectPic"), [context, mainWindow] {
        SelectPic window(context, mainWindow);
        window.exec();
    });
    addInnerWindows(windows, context, mainWindow);
    // Follows the inner windows, so it comes late in the gallery's order.
    windows.emplace_back(QStringLiteral("BankStructCode"), [context, mainWindow] {
        BankStructCode window(context, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("MessageFrm"), [mainWindow] {
        MessageFrm window(QStringLiteral("كد وارد شده تكراري است"), false, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("YesNoFrm"), [mainWindow] {
        YesNoFrm window(QStringLiteral("آيا مايل به حذف اين كارمند هستيد ؟"), mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("ReportDefinition"), [context, mainWindow] {
        // Both definition windows open on definition 1, one as a report and one as a payslip.
        ReportDefinition window(context, 1, ReportDefinitionForm::Kind::Report, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("FishDefinition"), [context, mainWindow] {
        ReportDefinition window(context, 1, ReportDefinitionForm::Kind::Payslip, mainWindow);
        window.exec();
    });
    windows.emplace_back(QStringLiteral("FishRptFRM-chosen"), [context, mainWindow] {
        // a few employees moved to the print list, sorted by number
        PrintWindow window(context, PrintRequest::Kind::Payslips, {}, mainWindow);
        // OP2 is checked through its property, and the four first rows of MSFG1 are then moved one
        // at a time. Each pass makes row k current and clicks Command2.
        window.findChild<QWidget *>(QStringLiteral("OP2"))->setProperty("checked", true);
        auto *available = window.findChild<QAbstractItemView *>(QStringLiteral("MSFG1"));
        for (int k = 0; k < 4; ++k) {
            available->setCurrentIndex(available->model()->index(k, 0));
            // invokeMethod calls click directly on this thread, so each move completes before the
            // next row is made current.
            QMetaObject::invokeMethod(window.findChild<QAbstractButton *>(QStringLiteral("Command2")), "click");
        }
        window.exec();
    });
    // The result runs in insertion order: registered windows first, then the ones added here.
    return windows;
}

} // namespace GalleryWindows
