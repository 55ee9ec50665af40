#include "definitions/ColumnTitleNewCode.h"

#include "app/WriteBoundary.h"
#include "common/TypedNumber.h"
#include "app/Messages.h"
#include "storage/Database.h"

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
    Statement free = m_base.prepare(QStringLiteral("SELECT AutoCode FROM RefTitles WHERE AutoCode BETWEEN ?1 AND ?2 "
                                                   "AND NOT Activity ORDER BY AutoCode LIMIT 1"));
    free.bind(1, m_kind.first).bind(2, m_kind.last);
    return free.step() ? int(free.int64(0)) : m_kind.last;
}

NewCodeLogic::Outcome ColumnTitleNewCode::accept(const QString &typed)
{
    const int64_t code = TypedNumber::rounded(typed);
    if (code < m_kind.first || code > m_kind.last) {
        m_messages.showMessage(m_kind.rangeText);
        return Outcome::ResetToZero;
    }
    Statement used = m_base.prepare(QStringLiteral("SELECT 1 FROM RefTitles WHERE HandyCode = ?1 LIMIT 1"));
    used.bind(1, code);
    if (used.step()) {
        m_messages.showMessage(DuplicateText);
        return Outcome::Refused;
    }
    const int position = positionFor(code);
    Statement active = m_base.prepare(QStringLiteral("SELECT Activity FROM RefTitles WHERE AutoCode = ?1"));
    active.bind(1, position);
    if (m_kind.placedAtCode && active.step() && active.boolean(0)) {
        m_messages.showMessage(InUseText);
        return Outcome::Refused;
    }
    const bool written = WriteBoundary(m_messages).run(m_base, [&] {
        m_base.prepare(QStringLiteral("UPDATE RefTitles SET HandyCode = ?1, Name = '-', Activity = 1 WHERE AutoCode = ?2"))
            .bind(1, code)
            .bind(2, position)
            .run();
    });
    if (!written)
        return Outcome::Refused;
    m_position = position;
    return Outcome::Accepted;
}
