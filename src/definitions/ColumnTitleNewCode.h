#pragma once

#include "family/NewCodeLogic.h"
#include "definitions/ColumnKind.h"

class Database;
class Messages;

// Opens a list column of one kind under the code the clerk typed. Earnings and deductions sit
// at the position equal to their code; a variable takes the first free variable position and
// keeps the typed code.
class ColumnTitleNewCode : public NewCodeLogic
{
public:
    ColumnTitleNewCode(const ColumnKind &kind, Database &base, Messages &messages);

    Outcome accept(const QString &typed) override;
    int64_t acceptedKey() const override { return m_position; }

private:
    int positionFor(int64_t code);

    const ColumnKind &m_kind;
    Database &m_base;
    Messages &m_messages;
    int64_t m_position = 0;
};
