#pragma once

#include "app/AppContext.h"
#include "loans/LoanGrant.h"
#include "loans/LoanSlotStore.h"

#include <QImage>
#include <QStringList>
#include <optional>

// What the grant detail window (VamDetail) does: the employee chosen by code, the type
// chosen by its position in the list, and a save that writes the grant and the employee's
// loan slot in one transaction.
class LoanGrantDetail
{
public:
    // A new grant is not stored yet: saving stores it, leaving leaves nothing behind.
    LoanGrantDetail(AppContext context, LoanGrant grant, bool isNew);

    bool isNew() const { return m_isNew; }
    const LoanGrant &grant() const { return m_grant; }
    // The chosen employee's code as the box shows it; empty when none is chosen.
    QString employeeCodeText() const;

    // The types' names in table order; list index = VamTypeCode - 1.
    QStringList typeNames() const;
    int typeIndex() const { return m_grant.slot(); }
    // Applies the type at a list index: its number, column and kind.
    void chooseType(int index);

    // Looks the typed employee code up in the reference list; tells the clerk when there is no
    // such employee and keeps the employee chosen before.
    bool lookUpEmployee(const QString &typed);
    // The chosen employee's photograph; null when there is none.
    QImage photograph() const;

    // Stores the grant with the typed amounts and writes the remainder (and, for a new grant,
    // its number) into the employee's slot. False when no employee is chosen or the database
    // refused (the clerk was told either way).
    bool save(const QString &baseValue, const QString &shareValue, const QString &remainedValue);

private:
    AppContext m_context;
    LoanGrant m_grant;
    bool m_isNew;
    std::optional<LoanSlotStore::Employee> m_employee;
};
