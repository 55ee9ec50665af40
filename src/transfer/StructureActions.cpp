/*
 * Carries out the structure windows' actions against the base database. It describes the structure
 * list, creates a structure from a typed code, opens one with its settings, saves it, and names
 * the list columns for the settings grid. Writes go through WriteBoundary, whose run reports
 * whether the write went through, and messages reach the clerk through the context.
 */
#include "transfer/StructureActions.h"

#include "app/Messages.h"
#include "app/WorkingState.h"
#include "app/WriteBoundary.h"
#include "common/PersianText.h"
#include "common/TypedNumber.h"
#include "family/NewCodeScreen.h"
#include "storage/BaseQueries.h"
#include "storage/DataLink.h"
#include "storage/RefListLayout.h"
#include "transfer/TransferStructureStore.h"

namespace {

const QString TooLargeText = QStringLiteral("كد ساختار عمومي نبايد از عدد 32000 تجاوز كند");
const QString DuplicateText = QStringLiteral("كد ساختار تكراري ميباشد آنرا تصحيح كنيد");
const QString EmptyInsuranceText = QStringLiteral("هيچ يك از مشخصات بيمه وارد نشده است");

// Nothing typed in any box of the insurance window: no file could ever be written from it.
bool nothingSet(const TransferStructure &structure)
{
    const InsuranceSettings &i = structure.insurance;
    // An insurance structure counts as empty only when both numbers, every column position and the
    // rate are all blank or unset; any one of them lets it be saved.
    return structure.officeNumber.trimmed().isEmpty() && structure.listNumber.trimmed().isEmpty() && i.positions().isEmpty()
           && i.rate.trimmed().isEmpty();
}

QString missingSettingsText(TransferKind kind)
{
    switch (kind) {
    case TransferKind::Siba: return QStringLiteral("خطاي سيستم اطلاعات بانك ملي سيبا ...");
    case TransferKind::Insurance: return QStringLiteral("خطاي سيستم اطلاعات بيمه كاركنان ...");
    // Any kind other than Siba and Insurance gets the Bank Melli message.
    default: return QStringLiteral("خطاي سيستم اطلاعات بانك ملي ...");
    }
}

CodeFamilyMember makeListMember()
{
    using F = CodeFamilyColumn::Format;
    CodeFamilyMember m;
    m.table = {QStringLiteral("StructList"), QStringLiteral("StructCode"), QStringLiteral("StructCode")};
    m.list.window = QStringLiteral("BankList");
    m.list.caption = QStringLiteral(" ليست ساختارهاي فايلهاي ارسال به بانك");
    m.list.newToolTip = QStringLiteral("ساختار جديد");
    m.list.noneSelectedText = QStringLiteral("هيچ ساختاري انتخاب نشده است");
    m.list.rowNumberHeader = QStringLiteral("رديف");
    m.list.columns = {{QStringLiteral("كد ساختار"), QStringLiteral("StructCode"), F::Plain, 90},
                      {QStringLiteral("نام ساختار"), QStringLiteral("StructName"), F::TrimmedRight, 260},
                      {QStringLiteral("نوع بانك"), QStringLiteral("BANK"), F::TrimmedRight, 130}};
    return m;
}

} // namespace

const CodeFamilyMember &StructureActions::listMember()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const CodeFamilyMember member = makeListMember();
    return member;
}

StructureActions::NewCodeResult StructureActions::create(const QString &typedCode, TransferKind kind, int64_t *createdCode)
{
    const int64_t code = TypedNumber::rounded(typedCode);
    // A code made only of letters gets the same message as a code above 32000.
    if (code > 32000 || NewCodeScreen::lettersOnly(typedCode)) {
        m_context.messages.showMessage(TooLargeText);
        return NewCodeResult::TooLarge;
    }
    // A zero or negative code returns Ignored, and no message is shown.
    if (code <= 0)
        return NewCodeResult::Ignored;
    Database &base = m_context.data.base();
    bool duplicate = false;
    const bool written = WriteBoundary(m_context.messages).run(base, [&] {
        // The check runs inside the write. On a duplicate the lambda returns without creating
        // anything, and Duplicate is reported whatever run returned.
        duplicate = TransferStructures::exists(base, int(code));
        if (duplicate)
            return;
        TransferStructures::create(base, int(code), kind);
        *createdCode = code;
    });
    if (duplicate) {
        m_context.messages.showMessage(DuplicateText);
        return NewCodeResult::Duplicate;
    }
    return written ? NewCodeResult::Added : NewCodeResult::Refused;
}

std::optional<TransferStructure> StructureActions::open(int64_t code)
{
    Database &base = m_context.data.base();
    // Without a head row nothing is shown and empty is returned. A head row without its settings
    // row shows the kind's timed message and also returns empty.
    const std::optional<TransferStructureStore::Head> head = TransferStructureStore::head(base, int(code));
    if (!head)
        return std::nullopt;
    const std::optional<TransferStructure> structure = TransferStructures::find(base, head->code);
    if (!structure)
        m_context.messages.showTimedMessage(missingSettingsText(TransferKinds::fromText(head->kindText).value_or(TransferKind::BankMelli)));
    return structure;
}

bool StructureActions::save(const TransferStructure &structure)
{
    // Only insurance structures are checked for emptiness; bank structures are saved as they are.
    if (structure.kind == TransferKind::Insurance && nothingSet(structure)) {
        m_context.messages.showMessage(EmptyInsuranceText);
        return false;
    }
    Database &base = m_context.data.base();
    return WriteBoundary(m_context.messages).run(base, [&] { TransferStructures::save(base, structure); });
}

QStringList StructureActions::columnNames(Database &base)
{
    QStringList names;
    // One blank name per list column is added first, so a position with no title or an inactive
    // title stays blank; a title at position 3 lands at index 2.
    for (int p = 0; p < RefListLayout::ColumnCount; ++p)
        names << QString();
    for (const BaseQueries::ColumnTitle &title : BaseQueries::ColumnTitles(base))
        if (title.position >= 1 && title.position <= RefListLayout::ColumnCount && title.active)
            names[title.position - 1] = PersianText::trimmedRight(title.name);
    return names;
}
