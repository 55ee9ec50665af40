#pragma once

#include "app/AppContext.h"
#include "family/CodeFamilyMember.h"
#include "transfer/TransferStructures.h"

#include <QStringList>
#include <optional>

// What the structure windows' buttons do, without a screen: the list's description, the
// new-structure dialog's confirmation, opening and saving a structure.
class StructureActions
{
public:
    explicit StructureActions(AppContext context) : m_context(context) {}

    // BankList as a member of the window family (its list part).
    static const CodeFamilyMember &listMember();

    enum class NewCodeResult { Added, TooLarge, Ignored, Duplicate, Refused };
    // The new-structure dialog's OK: a code above 32000 or already used is refused with its
    // message; 0 or less does nothing. On Added, *createdCode is the new structure's code, which is
    // also its key in the list window.
    NewCodeResult create(const QString &typedCode, TransferKind kind, int64_t *createdCode);

    // The structure of that code with its settings; the kind's message when its settings row
    // is missing.
    std::optional<TransferStructure> open(int64_t code);
    // Writes through the write boundary; false (the clerk told why) when refused.
    bool save(const TransferStructure &structure);

    // The base list columns for the settings grid: position 1…200 and the name of an active
    // column, blank otherwise.
    static QStringList columnNames(Database &base);

private:
    AppContext m_context;
};
