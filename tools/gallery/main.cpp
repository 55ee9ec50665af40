// dolvira_gallery OUT_DIR [DATA_FOLDER]: opens every registered window offscreen on the demo
// data (in a temporary data folder unless one is given; a new one gets the demo data) and writes one PNG per window;
// on new demo data also one page of every printed layout into OUT_DIR/pages.
#include "GalleryPages.h"
#include "GalleryWindows.h"
#include "RecordedWindows.h"
#include "SilentMessages.h"
#include "WindowGallery.h"

#include "app/AppContext.h"
#include "app/WorkingState.h"
#include "codetables/CodeTableMembers.h"
#include "codetables/ui/EducateCode.h"
#include "codetables/ui/EducateDtlInfo.h"
#include "codetables/ui/JobCode.h"
#include "codetables/ui/JobDtlInfo.h"
#include "codetables/ui/PlaceCode.h"
#include "codetables/ui/PlaceDtlInfo.h"
#include "codetables/ui/StaffGroupCode.h"
#include "codetables/ui/StaffGroupDtlInfo.h"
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
#include "family/ui/DiskMsg.h"
#include "family/ui/SelectPic.h"
#include "personnel/DecreeForm.h"
#include "personnel/ui/EmployeeCode.h"
#include "personnel/ui/OnePic.h"
#include "personnel/ui/SearchName.h"
#include "personnel/ui/Search_EMP.h"
#include "personnel/ui/Search_PRN.h"
#include "personnel/ui/Search_REF.h"
#include "personnel/ui/Search_VAM.h"
#include "reports/DecreePrintout.h"
#include "reports/ui/ReportPreview.h"
#include "definitions/ui/GTRDtlInfo.h"
#include "demo/DemoDataFolder.h"
#include "family/CodeFamilyRows.h"
#include "family/DiskCheck.h"
#include "family/ui/DiskGetMsg.h"
#include "loans/LoanGrantRepository.h"
#include "loans/LoanTypeRepository.h"
#include "loans/ui/VamCode.h"
#include "loans/ui/VamDTL.h"
#include "loans/ui/VamDetail.h"
#include "payroll/ui/BaseVarPerson.h"
#include "personnel/ui/EmployeeDTL.h"
#include "personnel/ui/JobRecord.h"
#include "personnel/ui/JobRecordCode.h"
#include "shell/MainMenuController.h"
#include "shell/Startup.h"
#include "shell/ui/ApplicationLook.h"
#include "shell/ui/Dolvira.h"
#include "shell/ui/MessageFrm.h"
#include "shell/ui/WindowCatalog.h"
#include "payroll/LastListDeletion.h"
#include "payroll/ListHistory.h"
#include "payroll/MonthListModel.h"
#include "payroll/PayrollTexts.h"
#include "payroll/ui/MonthDTLPerson.h"
#include "shell/ui/YesNoFrm.h"
#include "transfer/TransferChoice.h"
#include "transfer/TransferStructures.h"
#include "transfer/ui/BankStructCode.h"
#include "transfer/ui/StructSettingsWindow.h"
#include "transfer/ui/TransferFormatWindow.h"
#include "storage/DataLink.h"
#include "reports/ui/DecreePreview.h"
#include "reports/ui/PrintWindow.h"
#include "reports/ui/ReportDefinition.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextStream>

namespace {

// A fixed day, so the pictures do not change with the calendar.
const QDate GalleryDay(2024, 6, 1);

// The clerk's screen: windows size themselves against it (a window larger than two thirds of
// a smaller screen is squeezed), so the pictures show what a clerk sees.
constexpr int ScreenWidth = 1366;
constexpr int ScreenHeight = 768;

// The key of the first row of a member's table, 1 when the table is empty.
int64_t firstKey(Database &db, const CodeFamilyMember &member)
{
    const std::vector<CodeFamilyRows::Row> rows = CodeFamilyRows(db, member.table).rows({member.table.code});
    return rows.empty() ? 1 : rows.front().key;
}

// The windows opened from inside other windows: each on the first row of its table.
void drawInnerWindows(WindowGallery &gallery, AppContext context, QWidget *parent)
{
    Database &base = context.data.base();
    const auto modal = [&](const QString &name, auto make) {
        gallery.drawModal(name, [&] {
            auto window = make();
            window->exec();
        });
    };
    // detail windows of the code tables and of the payroll definitions
    modal(QStringLiteral("JobDtlInfo"), [&] { return std::make_unique<JobDtlInfo>(context, firstKey(base, CodeTableMembers::jobs()), parent); });
    modal(QStringLiteral("PlaceDtlInfo"), [&] { return std::make_unique<PlaceDtlInfo>(context, firstKey(base, CodeTableMembers::places()), parent); });
    modal(QStringLiteral("EducateDtlInfo"),
          [&] { return std::make_unique<EducateDtlInfo>(context, firstKey(base, CodeTableMembers::educationDegrees()), parent); });
    modal(QStringLiteral("TitleDtlInfo"), [&] {
        // an earning column the demo organisation named
        return std::make_unique<TitleDtlInfo>(context, DemoDataFolder::FormulaColumnCode, parent);
    });
    modal(QStringLiteral("VarDtlInfo"), [&] { return std::make_unique<VarDtlInfo>(context, firstKey(base, DefinitionMembers::variables()), parent); });
    const int64_t table = firstKey(base, DefinitionMembers::lookupTables());
    modal(QStringLiteral("TableDtlInfo"), [&] { return std::make_unique<TableDtlInfo>(context, table, parent); });
    {
        const std::vector<QVariant> code = CodeFamilyRows(base, DefinitionMembers::lookupTables().table)
                                               .read(table, {DefinitionMembers::lookupTables().table.code});
        Database rows(context.data.paths().tableFile(code.empty() ? 1 : code.front().toInt()));
        modal(QStringLiteral("RowDtlInfo"), [&] { return std::make_unique<RowDtlInfo>(context, rows, firstKey(rows, DefinitionMembers::lookupRows()), parent); });
    }
    // the new-code dialogs, each proposing or awaiting a code; closing adds nothing
    modal(QStringLiteral("StaffGroupCode"), [&] { return std::make_unique<StaffGroupCode>(context, parent); });
    modal(QStringLiteral("JobCode"), [&] { return std::make_unique<JobCode>(context, parent); });
    modal(QStringLiteral("PlaceCode"), [&] { return std::make_unique<PlaceCode>(context, parent); });
    modal(QStringLiteral("EducateCode"), [&] { return std::make_unique<EducateCode>(context, parent); });
    modal(QStringLiteral("TitleVarCode"), [&] { return std::make_unique<TitleVarCode>(context, parent); });
    modal(QStringLiteral("TitleIncCode"), [&] { return std::make_unique<TitleIncCode>(context, parent); });
    modal(QStringLiteral("TitleDecCode"), [&] { return std::make_unique<TitleDecCode>(context, parent); });
    modal(QStringLiteral("VarCode"), [&] { return std::make_unique<VarCode>(context, parent); });
    modal(QStringLiteral("TableCode"), [&] { return std::make_unique<TableCode>(context, parent); });
    modal(QStringLiteral("EmployeeCode"), [&] { return std::make_unique<EmployeeCode>(context, parent); });
    // the search windows
    modal(QStringLiteral("Search_EMP"), [&] { return std::make_unique<Search_EMP>(context, parent); });
    modal(QStringLiteral("Search_PRN"), [&] { return std::make_unique<Search_PRN>(context, parent); });
    modal(QStringLiteral("Search_REF"), [&] { return std::make_unique<Search_REF>(context, parent); });
    modal(QStringLiteral("Search_VAM"), [&] { return std::make_unique<Search_VAM>(context, parent); });
    modal(QStringLiteral("SearchName"), [&] { return std::make_unique<SearchName>(context, parent); });
    // the pictures: the chooser in the photographs' folder, and the photograph enlarged
    modal(QStringLiteral("SelectPic"), [&] { return std::make_unique<SelectPic>(context, parent); });
    const QImage photograph(context.data.paths().employeePicture(DemoDataFolder::PhotographedEmployee));
    modal(QStringLiteral("OnePic"), [&] { return std::make_unique<OnePic>(photograph, parent); });
    // the request for a diskette, a report definition and the print preview of a decree
    modal(QStringLiteral("DiskMsg"), [&] {
        return std::make_unique<DiskMsg>(context, QStringLiteral("لطفا ديسكت را در درايو قرار دهيد"), QStringLiteral("/media/floppy"), parent);
    });
    modal(QStringLiteral("ReportDefinition"), [&] { return std::make_unique<ReportDefinition>(context, 1, parent); });
    gallery.drawModal(QStringLiteral("ReportPreview"), [&] {
        DecreeForm form(context);
        if (form.open(DemoDataFolder::FirstDecree))
            ReportPreview::show(DecreePrintout::build(form.printData(), context.state), context.messages, parent);
    });
}

// Under the offscreen platform, a screen of the clerk's size; another platform keeps its own.
void useClerkScreen(QTemporaryFile &config)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform != "offscreen" || !config.open())
        return;
    config.write(QStringLiteral(R"({"screens": [{"name": "clerk", "x": 0, "y": 0, "width": %1, "height": %2,)"
                                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(ScreenWidth)
                     .arg(ScreenHeight)
                     .toUtf8());
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

int draw(const QString &outDir, const QString &dataRoot)
{
    QTextStream err(stderr);
    WorkingState state;
    SilentMessages messages;
    Startup startup(state, dataRoot);
    if (!startup.run(GalleryDay)) {
        err << "cannot start the data folder: " << startup.errorText() << '\n';
        return 1;
    }
    AppContext context{state, startup.dataLink(), messages, startup.evaluator()};
    // a data folder installed just now gets the demo data; one given with data keeps its own
    if (startup.installedNow() && !DemoDataFolder(context).fill()) {
        err << "the demo data could not be written\n";
        startup.shutDown();
        return 1;
    }

    MainMenuController controller(context);
    Dolvira mainWindow(context, controller);
    RecordedWindows recorded;
    WindowCatalog::registerAll(recorded, context, &mainWindow);
    // the windows drawn below with this context print decrees as the registered ones do
    context.printDecree = DecreePreview::hook(context);
    for (const auto &[name, opener] : recorded.windows)
        controller.registerWindow(name, opener);
    mainWindow.refreshCommands();
    mainWindow.show();

    WindowGallery gallery(outDir);
    gallery.drawShown(QStringLiteral("Dolvira"), &mainWindow);
    for (const auto &[name, opener] : recorded.windows) {
        if (name == QStringLiteral("DeleteLastList")) {
            // a command that only asks: its question is drawn (the gallery answers every question no)
            gallery.drawModal(name, [&] {
                YesNoFrm window(LastListDeletion::question(ListHistory::last(context.data.base()).value_or(ListEntry{1, 1403, 7, 30})), &mainWindow, YesNoFrm::Stakes::Destructive);
                window.exec();
            });
            continue;
        }
        gallery.drawModal(name, opener);
    }

    // filled detail windows and the two message windows
    gallery.drawModal(QStringLiteral("EmployeeDTL"), [&] {
        EmployeeDTL window(context, DemoDataFolder::PhotographedEmployee, &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("BaseVarPerson"), [&] {
        BaseVarPerson window(context, DemoDataFolder::PhotographedEmployee, &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("JobRecordCode"), [&] {
        JobRecordCode window(context, DemoDataFolder::PhotographedEmployee, &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("JobRecord-issue"), [&] {
        JobRecord window(context, DemoDataFolder::FirstDecree, &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("StaffGroupDtlInfo"), [&] {
        CodeFamilyRows groups(context.data.base(), CodeTableMembers::staffGroups().table);
        StaffGroupDtlInfo window(context, groups.findByCode(DemoDataFolder::FormulaGroup).value_or(1), &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("GTRDtlInfo-group"), [&] {
        GTRDtlInfo window(context, &mainWindow);
        // the formula group chosen, its columns listed and the formula's column current
        auto *groups = window.findChild<QComboBox *>(QStringLiteral("GroupCombo"));
        CodeFamilyRows staff(context.data.base(), CodeTableMembers::staffGroups().table);
        const int64_t key = staff.findByCode(DemoDataFolder::FormulaGroup).value_or(1);
        const QString name = staff.read(key, {QStringLiteral("Name")}).front().toString().trimmed();
        groups->setCurrentIndex(groups->findText(name));
        emit groups->activated(groups->currentIndex());
        window.exec();
    });
    gallery.drawModal(QStringLiteral("MonthDTLPerson"), [&] {
        MonthListModel list(context);
        list.open();
        list.setOrder(RegisterOrder::Number);
        list.setCurrent(list.find(QString::number(DemoDataFolder::PhotographedEmployee)));
        MonthDTLPerson window(context, list, &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("DiskGetMsg"), [&] {
        DiskGetMsg window(context, DiskCheck::requestText(2), QStringLiteral("/media/floppy"), 2, &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("VamDetail"), [&] {
        const std::optional<LoanGrant> grant = LoanGrantRepository(context.data.base()).load(DemoDataFolder::PhotographedGrant);
        VamDetail window(context, grant.value_or(LoanGrant()), false, &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("VamDTL"), [&] {
        const std::optional<LoanType> type = LoanTypeRepository(context.data.base()).atPosition(0);
        VamDTL window(context, type.value_or(LoanType()), false, &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("VamCode"), [&] {
        VamCode window(context, &mainWindow);
        window.exec();
    });
    for (int code : {DemoDataFolder::BankMelliStructure, DemoDataFolder::InsuranceStructure}) {
        const std::optional<TransferStructure> structure = TransferStructures::find(context.data.base(), code);
        if (structure)
            gallery.drawModal(code == DemoDataFolder::BankMelliStructure ? QStringLiteral("BankMelli") : QStringLiteral("Bank_Bimeh_Work"),
                              [&] { runStructSettings(*structure, context, &mainWindow); });
    }
    {
        // the format window of each kind, every employee of the demo list chosen
        TransferChoice choice(context);
        if (!choice.years().empty() && choice.openMonth(choice.months(choice.years().front()).front())) {
            choice.picks().chooseAll();
            const std::pair<int, const char *> formats[] = {{DemoDataFolder::BankMelliStructure, "DiskBankMelli"},
                                                            {DemoDataFolder::SibaStructure, "DiskBankMelli_Siba"},
                                                            {DemoDataFolder::MellatStructure, "DiskBankMellat"},
                                                            {DemoDataFolder::TejaratStructure, "DiskBankTejarat"},
                                                            {DemoDataFolder::InsuranceStructure, "DiskBankBM"}};
            for (const auto &[code, name] : formats)
                if (std::optional<TransferSend> send = choice.prepare(code))
                    gallery.drawModal(QString::fromLatin1(name), [&] {
                        runTransferFormat(std::move(*send), {QStringLiteral("/media/flash"), false}, context, &mainWindow);
                    });
        }
    }
    gallery.drawModal(QStringLiteral("BankStructCode"), [&] {
        BankStructCode window(context, &mainWindow);
        window.exec();
    });
    drawInnerWindows(gallery, context, &mainWindow);
    gallery.drawModal(QStringLiteral("MessageFrm"), [&] {
        MessageFrm window(QStringLiteral("كد وارد شده تكراري است"), false, &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("YesNoFrm"), [&] {
        YesNoFrm window(QStringLiteral("آيا مايل به حذف اين كارمند هستيد ؟"), &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("FishDefinition"), [&] {
        ReportDefinition window(context, 1, ReportDefinitionForm::Kind::Payslip, &mainWindow);
        window.exec();
    });
    gallery.drawModal(QStringLiteral("FishRptFRM-chosen"), [&] {
        // a few employees moved to the print list, sorted by number
        PrintWindow window(context, PrintRequest::Kind::Payslips, {}, &mainWindow);
        window.findChild<QWidget *>(QStringLiteral("OP2"))->setProperty("checked", true);
        auto *available = window.findChild<QAbstractItemView *>(QStringLiteral("MSFG1"));
        for (int k = 0; k < 4; ++k) {
            available->setCurrentIndex(available->model()->index(k, 0));
            QMetaObject::invokeMethod(window.findChild<QAbstractButton *>(QStringLiteral("Command2")), "click");
        }
        window.exec();
    });

    mainWindow.close();
    // one page of every printed layout, into OUT_DIR/pages; it adds definitions, so only on the demo data
    GalleryPages pages(context, outDir);
    if (startup.installedNow())
        pages.drawAll();
    startup.shutDown();
    QTextStream out(stdout);
    for (const QString &path : gallery.written() + pages.written())
        out << path << '\n';
    QStringList failed = gallery.failed() + pages.failed();
    // every window the gallery is meant to draw has its picture
    for (const QString &name : GalleryWindows::extra())
        if (!QFileInfo::exists(QDir(outDir).filePath(name + QStringLiteral(".png"))) && !failed.contains(name))
            failed << name;
    if (!failed.isEmpty()) {
        err << "not drawn: " << failed.join(QStringLiteral(", ")) << '\n';
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryFile screen;
    useClerkScreen(screen);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dolvira"));
    ApplicationLook::apply(app);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2 || args.size() > 3) {
        QTextStream(stderr) << "usage: dolvira_gallery OUT_DIR [DATA_FOLDER]\n";
        return 64;
    }
    if (args.size() == 3)
        return draw(args[1], args[2]);
    QTemporaryDir data;
    if (!data.isValid()) {
        QTextStream(stderr) << "cannot make a temporary data folder\n";
        return 1;
    }
    return draw(args[1], data.path());
}
