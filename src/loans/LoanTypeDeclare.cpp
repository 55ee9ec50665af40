/*
 * Backs the loan type definitions window. It keeps a copy of the VamType rows read at
 * construction, adds new types through the repository inside a write boundary, and maps grid rows
 * back to types. Only newType and refresh change the copy, so a saved type shows its new values
 * here only after refresh is called with its AutoCode.
 */
#include "loans/LoanTypeDeclare.h"

#include "app/Messages.h"
#include "app/WriteBoundary.h"
#include "loans/LoanTypeRepository.h"
#include "storage/DataLink.h"

namespace {

const QString MaximumReached = QStringLiteral("تعداد وام ها و پس اندازها به حداكثر خود رسيده است");
const QString NoRowChosen = QStringLiteral("هيچ رديفي انتخاب نشده است");

} // namespace

LoanTypeDeclare::LoanTypeDeclare(AppContext context)
    : m_context(context)
    , m_types(LoanTypeRepository(context.data.base()).all())
{
}

QStringList LoanTypeDeclare::headings()
{
    return {QStringLiteral("رديف"), QStringLiteral("نام ستون"), QStringLiteral("نوع"), QStringLiteral("كد ستون")};
}

QStringList LoanTypeDeclare::cells(const LoanType &type)
{
    return {QString::number(type.AutoCode), type.Name, type.Type, QString::number(type.ColumnCode)};
}

std::optional<LoanType> LoanTypeDeclare::newType()
{
    LoanTypeRepository repository(m_context.data.base());
    // The limit is checked before any write, so at MostTypes rows the clerk gets MaximumReached
    // and nothing is inserted.
    if (repository.count() >= LoanTypeRepository::MostTypes) {
        m_context.messages.showTimedMessage(MaximumReached);
        return std::nullopt;
    }
    LoanType added;
    // When the boundary reports failure, the listed types stay unchanged, so the list never shows
    // a row the database refused.
    if (!WriteBoundary(m_context.messages).run(m_context.data.base(), [&] { added = repository.add(); }))
        return std::nullopt;
    m_types.push_back(added);
    return added;
}

std::optional<LoanType> LoanTypeDeclare::typeOfRow(int row)
{
    if (row < 0 || row >= int(m_types.size())) {
        m_context.messages.showTimedMessage(NoRowChosen);
        return std::nullopt;
    }
    return m_types[size_t(row)];
}

void LoanTypeDeclare::refresh(int32_t autoCode)
{
    // AutoCode k sits at position k - 1 because types are numbered from 1 and never deleted. When
    // no stored row is found, the listed copy is kept as it was.
    const std::optional<LoanType> stored = LoanTypeRepository(m_context.data.base()).atPosition(autoCode - 1);
    for (LoanType &type : m_types)
        if (type.AutoCode == autoCode && stored)
            type = *stored;
}
