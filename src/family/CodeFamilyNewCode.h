#pragma once

#include "family/CodeFamilyMember.h"
#include "family/CodeTableStore.h"
#include "family/NewCodeLogic.h"

class DataPaths;
class Messages;

// A new row of a code table: the code must lie in 1..limit and be unused; the new row is named
// after its code, and a member that owns a file per row gets it from its template first.
class CodeFamilyNewCode : public NewCodeLogic
{
public:
    CodeFamilyNewCode(const CodeFamilyMember &member, Database &db, const DataPaths &paths, Messages &messages);

    Outcome accept(const QString &typed) override;
    int64_t acceptedKey() const override { return m_acceptedKey; }

private:
    bool makeFile(int code);

    const CodeFamilyMember &m_member;
    CodeTableStore m_rows;
    const DataPaths &m_paths;
    Messages &m_messages;
    int64_t m_acceptedKey = 0;
};
