/*
 * Loads one row of a code table into box texts when constructed, and on save checks the typed code
 * and required name, turns each box's text back into its stored form and writes it all inside one
 * write boundary. Fields are read and written in the order Detail::fields gives, required first.
 * When the code changes, the old code is replaced by the new one in the referring table within the
 * same write, and the remembered code moves on only after that write succeeds.
 */
#include "family/CodeFamilyDetail.h"

#include "app/WriteBoundary.h"
#include "common/Amount.h"
#include "family/CodeTableStore.h"
#include "common/PersianText.h"
#include "common/TypedNumber.h"
#include "app/Messages.h"

namespace {

QString shown(const CodeFamilyField &field, const QVariant &value)
{
    // A null stored value shows as an empty box; amounts are held as ticks and written through
    // Amount, integers as plain numbers, and text as stored.
    if (value.isNull())
        return {};
    switch (field.kind) {
    case CodeFamilyField::Kind::Amount:
        return Amount::fromTicks(value.toLongLong()).toString();
    case CodeFamilyField::Kind::Integer:
        return QString::number(value.toLongLong());
    case CodeFamilyField::Kind::Text:
        break;
    }
    return value.toString();
}

} // namespace

CodeFamilyDetail::CodeFamilyDetail(const CodeFamilyMember::Detail &detail, CodeTableStore &rows, Messages &messages, int64_t key)
    : m_detail(detail)
    , m_rows(rows)
    , m_messages(messages)
    , m_key(key)
{
    QStringList fields{m_rows.table().code};
    const std::vector<CodeFamilyField> boxes = m_detail.fields();
    for (const CodeFamilyField &box : boxes)
        fields << box.field;
    // The code is asked for first, so values[0] is the code and values[i + 1] belongs to boxes[i];
    // an empty result means no row has this key, and the window then has no texts and code 0.
    const std::vector<QVariant> values = m_rows.read(key, fields);
    if (values.empty())
        return;
    m_code = values[0].toLongLong();
    for (size_t i = 0; i < boxes.size(); ++i)
        m_texts.insert(boxes[i].control, shown(boxes[i], values[i + 1]));
    if (m_detail.codeEdit)
        m_texts.insert(m_detail.codeEdit->box.control, codeText());
}

QVariant CodeFamilyDetail::stored(const CodeFamilyField &field, const QString &typed) const
{
    switch (field.kind) {
    case CodeFamilyField::Kind::Amount:
        return QVariant::fromValue<qlonglong>(TypedNumber::amount(typed).ticks());
    case CodeFamilyField::Kind::Integer:
        return QVariant::fromValue<qlonglong>(TypedNumber::rounded32(typed));
    case CodeFamilyField::Kind::Text:
        break;
    }
    return typed;
}

bool CodeFamilyDetail::save(const Texts &typed)
{
    int64_t newCode = m_code;
    if (m_detail.codeEdit) {
        newCode = TypedNumber::rounded32(typed.value(m_detail.codeEdit->box.control));
        // A code equal to the one the window opened with is never a duplicate; any other row
        // holding it, whatever its key, refuses the save.
        if (newCode != m_code && m_rows.codeUsedByAnother(newCode, m_key)) {
            m_messages.showTimedMessage(m_detail.codeEdit->duplicateText);
            return false;
        }
        if (newCode == 0) {
            m_messages.showTimedMessage(m_detail.codeEdit->invalidText);
            return false;
        }
    }
    // The required box is judged without its trailing blanks, so a box holding only blanks counts
    // as empty.
    const QString required = typed.value(m_detail.required.control);
    if (PersianText::trimmedRight(required).isEmpty()) {
        m_messages.showTimedMessage(m_detail.emptyText);
        return false;
    }

    CodeTableStore::Values values;
    for (const CodeFamilyField &box : m_detail.fields())
        values.emplace_back(box.field, stored(box, typed.value(box.control)));
    if (m_detail.codeEdit)
        values.emplace_back(m_rows.table().code, QVariant::fromValue<qlonglong>(newCode));

    // All the writes below share one boundary; when run reports failure, m_code keeps the old
    // value, so a later save still compares against the stored code.
    const bool saved = WriteBoundary(m_messages).run(m_rows.database(), [&] {
        m_rows.write(m_key, values);
        if (!m_detail.uniqueSuffix.isNull()) {
            // only the first other row with the same name counts, and only one suffix is added
            for (const CodeTableStore::Row &row : m_rows.rows({m_detail.required.field})) {
                // The row being saved is skipped by key; on a match the name is rewritten with its
                // trailing blanks removed and the suffix appended, e.g. a repeated name gets one
                // suffix character after it.
                if (row.key != m_key && PersianText::sameText(row.values[0].toString(), required)) {
                    m_rows.write(m_key, {{m_detail.required.field, PersianText::trimmedRight(required) + m_detail.uniqueSuffix}});
                    break;
                }
            }
        }
        if (m_detail.codeEdit && newCode != m_code)
            m_rows.replaceEverywhere(m_detail.codeEdit->referringTable, m_detail.codeEdit->referringField,
                                     QVariant::fromValue<qlonglong>(m_code), QVariant::fromValue<qlonglong>(newCode));
    });
    if (!saved)
        return false;
    m_code = newCode;
    return true;
}
