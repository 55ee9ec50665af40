/*
 * Holds one type being shown or defined, together with the active deduction columns. A new type is
 * saved only after checking that no other type writes into the chosen column. Combo index, column
 * position and column name stay paired through m_columns. An existing type is read-only:
 * chooseColumn ignores it, and save returns true without writing.
 */
#include "loans/LoanTypeDetail.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "common/PersianText.h"
#include "definitions/ColumnKinds.h"
#include "definitions/ColumnTitles.h"
#include "loans/LoanTypeRepository.h"
#include "storage/DataLink.h"

LoanTypeDetail::LoanTypeDetail(AppContext context, LoanType type, bool isNew)
    : m_context(context)
    , m_type(std::move(type))
    , m_isNew(isNew)
{
    // Rows with an empty code are left out, so list indices count only the columns that can be
    // chosen.
    for (const ColumnTitles::GridRow &row : ColumnTitles(context.data.base()).rows(ColumnKinds::deductions()))
        if (!row.code.isEmpty())
            m_columns.push_back({row.position, row.name});
}

QStringList LoanTypeDetail::columnNames() const
{
    QStringList names;
    for (const Column &column : m_columns)
        names << column.name;
    return names;
}

int LoanTypeDetail::columnIndexOf(int position) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].position == position)
            return int(i);
    return -1;
}

QStringList LoanTypeDetail::kinds()
{
    return {LoanType::loanKind(), LoanType::savingsKind()};
}

void LoanTypeDetail::chooseColumn(int index)
{
    // Indices out of range, such as -1 for no selection, are ignored, and so is any index for an
    // existing type.
    if (!m_isNew || index < 0 || index >= int(m_columns.size()))
        return;
    m_type.ColumnCode = m_columns[size_t(index)].position;
    m_type.Name = m_columns[size_t(index)].name;
}

bool LoanTypeDetail::save(const QString &kind)
{
    if (m_isNew) {
        m_type.Type = PersianText::trimmedRight(kind);
        LoanTypeRepository types(m_context.data.base());
        std::optional<LoanType> holder;
        // The column check runs before the update. A type still without a column (ColumnCode 0)
        // skips it, and the type's own AutoCode is excluded so it does not find itself.
        if (!WriteBoundary(m_context.messages).run([&] {
                if (m_type.ColumnCode > 0)
                    holder = types.usingColumn(m_type.ColumnCode, m_type.AutoCode);
            }))
            return false;
        if (holder) {
            // The arguments fill the text's placeholders in order: the holding type's name, number
            // and kind.
            m_context.messages.showMessage(columnTakenText().arg(holder->Name).arg(holder->AutoCode).arg(holder->Type));
            return false;
        }
        if (!WriteBoundary(m_context.messages).run(m_context.data.base(), [&] { types.update(m_type); }))
            return false;
    }
    return true;
}
