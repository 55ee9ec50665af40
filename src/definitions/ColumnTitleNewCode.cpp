/*
 * Checks a code the clerk typed for a new list column and, when it passes, activates a position
 * for it in one guarded write. accept() runs the range, duplicate and occupancy checks in that
 * order and stops at the first one that shows a message. Only an accepted code sets the position
 * that acceptedKey() then reports.
 */
#include "definitions/ColumnTitleNewCode.h"

#include "app/WriteBoundary.h"
#include "common/TypedNumber.h"
#include "app/Messages.h"
#include "definitions/ColumnTitleStore.h"

namespace {
const QString DuplicateText = QStringLiteral("كد عنوان تكراري ميباشد آنرا تصحيح كنيد");
const QString InUseText = QStringLiteral(" كد مورد نظر قبلا استفاده شده است آنرا تصحيح كنيد !!");
} // namespace

ColumnTitleNewCode::ColumnTitleNewCode(const ColumnKind &kind, Database &base, Messages &messages)
    : m_kind(kind)
    , m_base(base)
    , m_messages(messages)
{
}

int ColumnTitleNewCode::positionFor(int64_t code)
{
    if (m_kind.placedAtCode)
        return int(code);
    // With no inactive position in first..last, the kind's last position is returned; for example,
    // variables with 1..5 all active gives 5.
    return ColumnTitleStore::firstInactive(m_base, m_kind.first, m_kind.last).value_or(m_kind.last);
}

NewCodeLogic::Outcome ColumnTitleNewCode::accept(const QString &typed)
{
    const int64_t code = TypedNumber::rounded(typed);
    // An out-of-range code resets the field to zero rather than being refused; for example, 7
    // typed for variables (1..5) shows the range text.
    if (code < m_kind.first || code > m_kind.last) {
        m_messages.showMessage(m_kind.rangeText);
        return Outcome::ResetToZero;
    }
    // The duplicate test looks at codes across every position, not only this kind's.
    if (ColumnTitleStore::codeUsed(m_base, code)) {
        m_messages.showMessage(DuplicateText);
        return Outcome::Refused;
    }
    const int position = positionFor(code);
    // Only kinds placed at their code can land on a position already in use; a variable's position
    // came from the search for an inactive one.
    if (m_kind.placedAtCode) {
        const std::optional<ColumnTitleStore::Title> title = ColumnTitleStore::title(m_base, position);
        if (title && title->active) {
            m_messages.showMessage(InUseText);
            return Outcome::Refused;
        }
    }
    // A failed write leaves m_position unchanged, so acceptedKey() still gives its earlier value.
    const bool written = WriteBoundary(m_messages).run(m_base, [&] {
        // The new column's name starts as a dash until it is renamed in the detail window.
        ColumnTitleStore::activate(m_base, position, code, QStringLiteral("-"));
    });
    if (!written)
        return Outcome::Refused;
    m_position = position;
    return Outcome::Accepted;
}
