/*
 * Keeps a working copy of one grant for the detail window. The constructor finds the stored
 * employee and reapplies the type at the grant's list position, so the column and kind follow the
 * current type table. lookUpEmployee fills in the employee fields. save builds a copy from the
 * typed amounts, writes the grant and the slot in one WriteBoundary run, and adopts that copy only
 * when the write succeeded.
 */
#include "loans/LoanGrantDetail.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "common/TypedNumber.h"
#include "family/PictureFile.h"
#include "loans/LoanGrantRepository.h"
#include "loans/LoanTypeRepository.h"
#include "personnel/CodeNameStore.h"
#include "storage/DataLink.h"

namespace {

const QString NoSuchEmployee = QStringLiteral("كد كارمندي ارائه شده در سيستم وجود ندارد");
const QString NoEmployeeChosen = QStringLiteral("هيچ كارمندي انتخاب نشده است");

} // namespace

LoanGrantDetail::LoanGrantDetail(AppContext context, LoanGrant grant, bool isNew)
    : m_context(context)
    , m_grant(std::move(grant))
    , m_isNew(isNew)
{
    if (m_grant.EmployeeCode > 0)
        m_employee = LoanSlotStore(context.data.base()).employee(m_grant.EmployeeCode);
    // A new grant has VamTypeCode 1 and so takes the first listed type; when no type sits at that
    // position, the grant's type fields stay as given.
    chooseType(typeIndex());
}

QString LoanGrantDetail::employeeCodeText() const
{
    return m_grant.EmployeeCode > 0 ? QString::number(m_grant.EmployeeCode) : QString();
}

QStringList LoanGrantDetail::typeNames() const
{
    return CodeNameStore::names(m_context.data.base(), QStringLiteral("VamType"), true);
}

void LoanGrantDetail::chooseType(int index)
{
    const std::optional<LoanType> type = LoanTypeRepository(m_context.data.base()).atPosition(index);
    if (!type)
        return;
    m_grant.VamTypeCode = type->AutoCode;
    m_grant.ColumnCode = type->ColumnCode;
    m_grant.IncDecType = type->Type;
}

bool LoanGrantDetail::lookUpEmployee(const QString &typed)
{
    // Codes of zero or less, or beyond int32, never reach the store and get the same message as an
    // unknown code.
    const int64_t code = TypedNumber::rounded(typed);
    const std::optional<LoanSlotStore::Employee> found =
        code > 0 && code <= INT32_MAX ? LoanSlotStore(m_context.data.base()).employee(int32_t(code)) : std::nullopt;
    if (!found) {
        m_context.messages.showTimedMessage(NoSuchEmployee);
        return false;
    }
    // The employee is replaced only on a hit, so a failed lookup keeps the earlier choice.
    m_employee = found;
    m_grant.EmployeeCode = found->code;
    m_grant.Name = found->Name;
    m_grant.Family_Name = found->Family_Name;
    return true;
}

QImage LoanGrantDetail::photograph() const
{
    if (m_grant.EmployeeCode <= 0)
        return {};
    return PictureFile::load(m_context.data.paths().employeePicture(uint32_t(m_grant.EmployeeCode)));
}

bool LoanGrantDetail::save(const QString &baseValue, const QString &shareValue, const QString &remainedValue)
{
    if (!m_employee) {
        m_context.messages.showTimedMessage(NoEmployeeChosen);
        return false;
    }
    LoanGrant saved = m_grant;
    saved.BaseValue = TypedNumber::amount(baseValue);
    // A blank or whitespace-only instalment is stored as NULL, not as zero.
    saved.ShareValue = shareValue.trimmed().isEmpty() ? std::nullopt : std::optional<Amount>(TypedNumber::amount(shareValue));
    saved.RemainedValue = TypedNumber::amount(remainedValue);
    Database &base = m_context.data.base();
    const bool written = WriteBoundary(m_context.messages).run(base, [&] {
        LoanGrantRepository grants(base);
        LoanSlotStore employeeSlots(base);
        if (m_isNew) {
            // insert gives saved its AutoCode, which m_grant takes over below.
            grants.insert(saved);
            employeeSlots.assign(saved.EmployeeCode, saved.slot(), saved.HandyCode, saved.RemainedValue);
        } else {
            grants.update(saved);
            employeeSlots.updateRemainder(saved.EmployeeCode, saved.slot(), saved.HandyCode, saved.RemainedValue);
        }
    });
    if (!written)
        return false;
    // The copy is adopted only after the transaction succeeded, so a refused save leaves the
    // window's grant unchanged.
    m_grant = saved;
    return true;
}
