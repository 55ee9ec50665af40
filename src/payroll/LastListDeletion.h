#pragma once

#include "app/AppContext.h"
#include "payroll/ListEntry.h"
#include "common/Progress.h"

#include <QString>

// Deletes the last list: its History row goes and the posting of the list that becomes the
// last is reversed, in one transaction of the base database. The month file is not destroyed:
// it is moved to a hidden name before the commit (so a folder that cannot be changed refuses
// the deletion with nothing changed) and kept in DATA/BACK after it (MonthListRecovery
// finishes or undoes what a killed run left).
class LastListDeletion
{
public:
    explicit LastListDeletion(AppContext context);

    // True once the deletion is committed, after the success message. Otherwise the clerk has
    // read why and nothing has changed.
    bool deleteLast(const Progress &progress = {});

    // The delete command: with no list the clerk is told so; otherwise asked (Escape answers no)
    // and, on yes, the deletion runs.
    bool askAndDelete(const Progress &progress = {});

    // Where the last deletion kept the deleted month file; empty when it had none.
    const QString &keptCopy() const { return m_keptCopy; }
    // The question asked before a list goes, naming its month and year.
    static QString question(const ListEntry &list);

private:
    bool deleteChecked(const Progress &progress);

    AppContext m_context;
    QString m_keptCopy;
};
