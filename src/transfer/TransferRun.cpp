/*
 * Turns a monthly list, a transfer structure and the chosen employee codes into the files a bank
 * or the insurance office takes, then puts them in place. build checks the choice and the
 * structure's settings, reads the employees through TransferSource, and hands them to bankFiles or
 * insuranceFiles, which return named byte arrays. run writes those bytes into DATA/BANK as one set
 * through m_writer and then calls deliver, which copies them to a folder or a removable medium.
 * Each refusal is shown through Messages and makes the method return empty or false, so no later
 * step runs. m_written holds the employee count only after a run that delivered.
 */
#include "transfer/TransferRun.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "media/DiskRequests.h"
#include "storage/DataPaths.h"
#include "storage/DbfTable.h"
#include "storage/StorageError.h"
#include "storage/TransferTemplates.h"
#include "transfer/BankMelliTable.h"
#include "transfer/BankTextFiles.h"
#include "transfer/InsuranceFiles.h"
#include "transfer/StructureCheck.h"
#include "transfer/TransferSource.h"
#include "transfer/TransferSourceStore.h"
#include "transfer/TransferText.h"

#include <QDate>
#include <QFileInfo>

namespace {

const QString NobodyText = QStringLiteral("هيچ كارمندي جهت ارسال اطلاعات انتخاب نشده است");
const QString SkippedText = QStringLiteral("اين كارمندان در فايل نوشته نشدند:");
const QString RefusedText = QStringLiteral("فايلي نوشته نشد؛ اطلاعات اين كارمندان را تصحيح كنيد:");
const QString TooManyText = QStringLiteral("فايلي نوشته نشد: تعداد كارمندان يا جمع مبالغ در فايل بانك جا نمي گيرد");
// %1 takes the template's name and %2 the comma-joined field names that the fill step reported.
const QString TemplateFieldsText = QStringLiteral("فايلي نوشته نشد: الگوي %1 فيلدهاي %2 را ندارد يا مقدار در آنها جا نمي گيرد");
const QString MelliTemplateText = QStringLiteral("امكان ايجاد فايل اوليه بانك ملي وجو ندارد ... ");
const QString InsuranceTemplateText = QStringLiteral("امكان ايجاد فايل اوليه اداره بيمه وجود ندارد ... ");
const QString BankFolderText = QStringLiteral("پوشه مقصد نمي تواند پوشه فايلهاي بانك برنامه (DATA/BANK) باشد؛ پوشه ديگري انتخاب كنيد");
const QString NoFolderText = QStringLiteral("پوشه مقصد انتخاب نشده است");
const QString TooLargeText = QStringLiteral("فايل %1 (%2 بايت) از گنجايش ديسكت (1,300,000 بايت) بزرگتر است و در ديسكت نوشته نشد؛ آنرا در پوشه اي از هارد ديسك ذخيره كنيد");
const QString MediumSavedText = QStringLiteral("اطلاعات با موفقيت در فلاپي ذخيره شد.");
const QString InsuranceMediumSavedText = QStringLiteral(" اطلاعات ديسك بيمه با موفقيت در ديسكت ذخيره شد");
const QString FolderSavedText = QStringLiteral("اطلاعات با موفقيت در پوشه مقصد ذخيره شد.");
const QString MediumFailedText = QStringLiteral(" در ديسكت نميتوان اطلاعي نوشت !!");
const QString InsertDiskText = QStringLiteral("ديسكتي را در فلاپي درايو قرار دهيد ...");
const QString FolderKeptText = QStringLiteral("هيچ يك از فايلها تحويل نشد و فايلهاي قبلي مقصد دست نخورده مانده اند");
const QString SettingsText = QStringLiteral("فايلي نوشته نشد؛ تنظيمات ساختار «%1» را كامل كنيد:");
const QString DateFieldText = QStringLiteral("فايلي نوشته نشد: فيلد LDATE الگوي BMIPYROL تاريخ را جا نمي دهد (دست كم 5 رقم لازم است)");
const QString WorkshopCodeText = QStringLiteral("فايلي نوشته نشد: شماره بيمه سازمان (كد كارگاه) حرفي دارد كه در فايل بيمه نوشتني نيست");

// The heading shown when writing a kind's files fails. run uses it for the DATA/BANK write of bank
// kinds, and deliver uses it for a folder destination of any kind.
QString copyFailedText(TransferKind kind)
{
    switch (kind) {
    case TransferKind::BankMelli: return QStringLiteral("امكان کپي فايل بانك ملي وجود ندارد ... ");
    case TransferKind::Siba: return QStringLiteral("امكان کپي فايل اوليه بانك ملي وجو ندارد ... ");
    case TransferKind::Mellat: return QStringLiteral("امكان کپي فايل بانك ملت وجود ندارد ... ");
    case TransferKind::Tejarat: return QStringLiteral("امكان کپي فايل بانک تجارت وجود ندارد ... ");
    case TransferKind::Insurance: return QStringLiteral("امكان کپي فايل بيمه وجود ندارد ... ");
    }
    return {};
}

} // namespace

// paths, messages and converter are kept as references, so they must outlive this object. The run
// date is held by value.
TransferRun::TransferRun(const DataPaths &paths, Messages &messages, const TAVIL_WINTODOS &converter, const RunDate &today)
    : m_paths(paths), m_messages(messages), m_converter(converter), m_today(today)
{
}

// With no lines the heading stands alone. Otherwise each line follows on its own line, so a
// heading with two skipped employees gives three lines.
void TransferRun::refuse(const QString &heading, const QStringList &lines)
{
    m_messages.showMessage(lines.isEmpty() ? heading : heading + u'\n' + lines.join(u'\n'));
}

std::vector<TransferRun::OutputFile> TransferRun::build(const ListEntry &list, const TransferStructure &structure,
                                                        const std::vector<uint32_t> &chosen, bool removableMedium)
{
    // An empty choice is refused before the structure or any file is looked at.
    if (chosen.empty()) {
        m_messages.showTimedMessage(NobodyText);
        return {};
    }
    // Unusable settings refuse the run before the month file is opened.
    const QStringList settings = StructureCheck::problems(structure);
    if (!settings.isEmpty()) {
        refuse(SettingsText.arg(structure.name), settings);
        return {};
    }
    const bool bank = TransferKinds::isBank(structure.kind);
    // A bank file needs only the amount column. Insurance reads every position its settings name.
    // The savings account matters only for bank kinds.
    const QList<int> positions = bank ? QList<int>{structure.bank.amountPosition} : structure.insurance.positions();
    // read throws StorageError when the month file or base database cannot be read. build does not
    // catch it.
    const TransferSelection selection =
        TransferSource::read(m_paths, list, chosen, positions, bank && structure.bank.savingsAccount);
    // Skipped employees are reported, but the run goes on with the rest. Only the employees
    // actually written are counted.
    if (!selection.skipped.isEmpty())
        refuse(SkippedText, selection.skipped);
    // When every chosen employee was skipped, nothing is left to write.
    if (selection.employees.empty()) {
        m_messages.showTimedMessage(NobodyText);
        return {};
    }
    return bank ? bankFiles(structure, selection.employees, list, removableMedium) : insuranceFiles(structure, selection.employees, list);
}

// Only the bank kinds produce files here. Insurance goes through insuranceFiles, and its case
// below returns no files.
std::vector<TransferRun::OutputFile> TransferRun::bankFiles(const TransferStructure &structure,
                                                            const std::vector<TransferEmployee> &employees, const ListEntry &list,
                                                            bool removableMedium)
{
    const int position = structure.bank.amountPosition;
    switch (structure.kind) {
    case TransferKind::BankMelli: {
        std::optional<DbfTable> table;
        try {
            // Installing and reading the template share one refusal, which carries the storage
            // error's message.
            TransferTemplates::installMissing(m_paths);
            table = DbfTable::readFile(m_paths.bankMelliTemplate());
        } catch (const StorageError &error) {
            refuse(MelliTemplateText, {error.message()});
            return {};
        }
        // Checked before any row is built, so a template whose date field cannot hold today's date
        // refuses the whole run.
        if (!BankMelliTable::dateText(*table, m_today)) {
            m_messages.showMessage(DateFieldText);
            return {};
        }
        // For Bank Melli the account and amount widths come from the template's own fields. The
        // text formats below use fixed widths from BankTextFiles.
        const BankRows rows = BankRows::check(employees, position, BankMelliTable::accountWidth(*table), BankMelliTable::amountDigits(*table));
        // Unlike a skip, a single refused amount or account stops the whole run. Every refusal is
        // listed so the clerk can correct them all at once.
        if (!rows.refusals.isEmpty()) {
            refuse(RefusedText, rows.refusals);
            return {};
        }
        // fill returns the names of fields that were missing or could not hold their value. Any
        // such field stops the run.
        const QByteArrayList failed = BankMelliTable::fill(*table, rows.rows, structure.bank, m_today);
        if (!failed.isEmpty()) {
            refuse(TemplateFieldsText.arg(QStringLiteral("BMIPYROL"), QString::fromLatin1(failed.join(", "))), {});
            return {};
        }
        const QString name = QStringLiteral("BMIPYROL.DBF");
        // Set as soon as rows exist. run resets it to 0 when delivery does not succeed.
        m_written = int(rows.rows.size());
        // The same name is used in DATA/BANK and at the destination. The table's own date is the
        // system date, while the rows use m_today.
        return {{name, name, table->toBytes(QDate::currentDate())}};
    }
    case TransferKind::Siba:
    case TransferKind::Mellat:
    case TransferKind::Tejarat: {
        const bool siba = structure.kind == TransferKind::Siba;
        const bool tejarat = structure.kind == TransferKind::Tejarat;
        // For example, a Tejarat structure takes TejaratAccountWidth and TejaratAmountWidth.
        // Mellat is the remaining case for both widths.
        const int accountWidth = siba ? BankTextFiles::SibaAccountWidth : tejarat ? BankTextFiles::TejaratAccountWidth : BankTextFiles::MellatAccountWidth;
        const int amountWidth = siba ? BankTextFiles::SibaAmountWidth : tejarat ? BankTextFiles::TejaratAmountWidth : BankTextFiles::MellatAmountWidth;
        const BankRows rows = BankRows::check(employees, position, accountWidth, amountWidth);
        if (!rows.refusals.isEmpty()) {
            refuse(RefusedText, rows.refusals);
            return {};
        }
        // siba and mellat return an empty optional when the rows cannot fit. Their refusal is
        // TooManyText. tejarat always returns bytes and is wrapped to match.
        const std::optional<QByteArray> bytes = siba    ? BankTextFiles::siba(rows.rows, structure.bank, m_today)
                                                : tejarat ? std::optional(BankTextFiles::tejarat(rows.rows, m_today))
                                                          : BankTextFiles::mellat(rows.rows);
        if (!bytes) {
            m_messages.showMessage(TooManyText);
            return {};
        }
        m_written = int(rows.rows.size());
        // On a removable medium, the Siba file's delivered name is built from the bank settings
        // and the list's month. In DATA/BANK it keeps SIBA.DAT.
        if (siba)
            return {{QStringLiteral("SIBA.DAT"), removableMedium ? BankTextFiles::sibaMediumName(structure.bank, list.Month) : QStringLiteral("SIBA.DAT"), *bytes}};
        if (tejarat)
            return {{QStringLiteral("TRANS.DAT"), QStringLiteral("TRANS.DAT"), *bytes}};
        // The Mellat name in DATA/BANK comes from the run date. On a medium it comes from the
        // list's year and month instead.
        const QString name = BankTextFiles::mellatFileName(m_today);
        return {{name, removableMedium ? BankTextFiles::mellatMediumName(list.Year, list.Month) : name, *bytes}};
    }
    case TransferKind::Insurance:
        break;
    }
    return {};
}

// Reads the worker template and the workshop file. Both fail with the same refusal, which carries
// the storage error.
std::vector<TransferRun::OutputFile> TransferRun::insuranceFiles(const TransferStructure &structure,
                                                                 const std::vector<TransferEmployee> &employees, const ListEntry &list)
{
    std::optional<DbfTable> workers;
    std::optional<DbfTable> workshopTable;
    try {
        TransferTemplates::installMissing(m_paths);
        workers = DbfTable::readFile(m_paths.insuranceWorkersTemplate());
        workshopTable = DbfTable::readFile(m_paths.insuranceWorkshopFile());
    } catch (const StorageError &error) {
        refuse(InsuranceTemplateText, {error.message()});
        return {};
    }
    // workshop reads the base database and may throw StorageError, which is not caught here.
    const Workshop workshop = TransferSourceStore::workshop(m_paths.baseDatabase());
    // The organisation's insurance number must convert through the converter, or no insurance file
    // is written.
    if (!TransferText::windows(m_converter, workshop.idNumber)) {
        m_messages.showMessage(WorkshopCodeText);
        return {};
    }
    // fillWorkers collects a refusal for every faulty employee before returning, so one refusal
    // lists them all.
    QStringList refusals;
    const InsuranceSums sums = InsuranceFiles::fillWorkers(*workers, employees, structure.insurance, list.Year, list.Month, workshop,
                                                           m_converter, &refusals);
    if (!refusals.isEmpty()) {
        refuse(RefusedText, refusals);
        return {};
    }
    // The workshop row is filled from the sums that fillWorkers computed, so the worker table must
    // be filled first.
    const QByteArrayList failed =
        InsuranceFiles::updateWorkshop(*workshopTable, sums, structure.insurance, list.Year, list.Month, workshop, m_converter);
    if (!failed.isEmpty()) {
        refuse(TemplateFieldsText.arg(QStringLiteral("DSKKAR00"), QString::fromLatin1(failed.join(", "))), {});
        return {};
    }
    const QDate today = QDate::currentDate();
    // The count comes from the sums that fillWorkers returned.
    m_written = sums.count;
    // Workers first, then the workshop row. Both keep their names in DATA/BANK and at the
    // destination.
    return {{QStringLiteral("DSKWOR00.DBF"), QStringLiteral("DSKWOR00.DBF"), workers->toBytes(today)},
            {QStringLiteral("DSKKAR00.DBF"), QStringLiteral("DSKKAR00.DBF"), workshopTable->toBytes(today)}};
}

bool TransferRun::run(const ListEntry &list, const TransferStructure &structure, const std::vector<uint32_t> &chosen,
                      const TransferDestination &destination, DiskRequests *requests, const Progress &progress)
{
    // A folder made only of blanks counts as none.
    if (destination.folder.trimmed().isEmpty()) {
        m_messages.showTimedMessage(NoFolderText);
        return false;
    }
    // delivering into DATA/BANK would replace the source with itself half-way
    const QString target = QFileInfo(destination.folder).canonicalFilePath();
    if (!target.isEmpty() && target == QFileInfo(m_paths.bankDir()).canonicalFilePath()) {
        m_messages.showMessage(BankFolderText);
        return false;
    }
    bool delivered = false;
    // Reset first, so a run refused anywhere below reports 0.
    m_written = 0;
    // All building and writing happens inside the write boundary. delivered stays false on every
    // early return from the lambda.
    WriteBoundary(m_messages).run([&] {
        const std::vector<OutputFile> files = build(list, structure, chosen, destination.removableMedium);
        if (files.empty())
            return;
        // Two steps per file plus two. For example, the two insurance files give 6, first reported
        // as (0, 6).
        const int64_t steps = 2 * (int64_t(files.size()) + 1);
        int64_t done = 0;
        if (progress)
            progress(done, steps);
        const auto step = [&] {
            if (progress)
                progress(++done, steps);
        };
        // the files of a kind go into DATA/BANK as a set, as they are delivered
        std::vector<FileSetWriter::File> set;
        for (const OutputFile &file : files)
            set.push_back({file.bankName, file.bytes});
        QString error;
        // For insurance, a failed DATA/BANK write is headed by InsuranceTemplateText. Other kinds
        // use their copy-failed text. The writer's error follows as the only line.
        if (!m_writer.write(m_paths.bankDir(), set, &error, step)) {
            refuse(structure.kind == TransferKind::Insurance ? InsuranceTemplateText : copyFailedText(structure.kind), {error});
            return;
        }
        // Delivery runs only after the whole set is in DATA/BANK, so a failed delivery leaves
        // those files there.
        delivered = deliver(structure, files, destination, requests, step);
    });
    // Matches the promise that written() is 0 for a run that did not deliver.
    if (!delivered)
        m_written = 0;
    return delivered;
}

bool TransferRun::deliver(const TransferStructure &structure, const std::vector<OutputFile> &files, const TransferDestination &destination,
                          DiskRequests *requests, const std::function<void()> &step)
{
    // Sizes are checked before the clerk is asked for a disk. A file exactly at MediumCapacity
    // still passes, since only larger ones are refused.
    if (destination.removableMedium) {
        // refused before anything is copied: a cut file would look saved and pay nobody
        for (const OutputFile &file : files)
            if (file.bytes.size() > TransferDestination::MediumCapacity) {
                m_messages.showMessage(TooLargeText.arg(file.bankName).arg(file.bytes.size()));
                return false;
            }
        // With no requests object, no disk is asked for. A refusal of the request ends delivery
        // without writing anything.
        if (requests && !requests->emptyDisk(InsertDiskText, {}))
            return false;
    }
    std::vector<FileSetWriter::File> set;
    // At the destination each file takes its delivered name, which for Siba and Mellat on a medium
    // differs from the DATA/BANK name.
    for (const OutputFile &file : files)
        set.push_back({file.deliveredName, file.bytes});
    QString error;
    if (!m_writer.write(destination.folder, set, &error, step)) {
        // The error is followed by FolderKeptText, telling the clerk the destination's earlier
        // files were left as they were.
        refuse(destination.removableMedium ? MediumFailedText : copyFailedText(structure.kind), {error, FolderKeptText});
        return false;
    }
    if (!destination.removableMedium)
        m_messages.showTimedMessage(FolderSavedText);
    else
        m_messages.showTimedMessage(structure.kind == TransferKind::Insurance ? InsuranceMediumSavedText : MediumSavedText);
    return true;
}
