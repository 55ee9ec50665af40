// dolvira_gallery OUT_DIR [DATA_FOLDER]: opens every registered window offscreen on the demo
// data (in a temporary data folder unless one is given; a new one gets the demo data) and writes one PNG per window;
// on new demo data also one page of every printed layout into OUT_DIR/pages.
#include "GalleryPages.h"
#include "RecordedWindows.h"
#include "SilentMessages.h"
#include "WindowGallery.h"

#include "app/AppContext.h"
#include "app/WorkingState.h"
#include "codetables/CodeTableMembers.h"
#include "codetables/ui/StaffGroupDtlInfo.h"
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
#include "shell/Session.h"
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
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// A fixed day, so the pictures do not change with the calendar.
const QDate GalleryDay(2024, 6, 1);

int draw(const QString &outDir, const QString &dataRoot)
{
    QTextStream err(stderr);
    WorkingState state;
    SilentMessages messages;
    Session session(state, dataRoot);
    if (!session.run(GalleryDay)) {
        err << "cannot start the data folder: " << session.errorText() << '\n';
        return 1;
    }
    AppContext context{state, session.dataLink(), messages, session.evaluator()};
    // a data folder installed just now gets the demo data; one given with data keeps its own
    if (session.installedNow() && !DemoDataFolder(context).fill()) {
        err << "the demo data could not be written\n";
        session.shutDown();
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
    if (session.installedNow())
        pages.drawAll();
    session.shutDown();
    QTextStream out(stdout);
    for (const QString &path : gallery.written() + pages.written())
        out << path << '\n';
    const QStringList failed = gallery.failed() + pages.failed();
    if (!failed.isEmpty()) {
        err << "not drawn: " << failed.join(QStringLiteral(", ")) << '\n';
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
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
