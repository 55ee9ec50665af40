#pragma once

#include "formula/FormulaEvaluator.h"
#include "app/WorkingState.h"
#include "storage/DataFolderLock.h"
#include "storage/DataLink.h"

#include <QDate>
#include <QStringList>
#include <memory>

// Start-up in its fixed order: the data folder (installed on first start, locked, base
// database opened and checked), today's date and the installation folder, the pictures,
// the month names. Start-up steps of later subsystems hook in through the session.
class Startup
{
public:
    Startup(WorkingState &state, const QString &root);

    // False when the program cannot go on; errorText() then holds the clerk's message.
    bool run(const QDate &today = QDate::currentDate());
    const QString &errorText() const { return m_errorText; }
    bool installedNow() const { return m_installedNow; }
    // What recovery moved aside at this start, for the clerk once the main window is up.
    const QStringList &recoveryNotes() const { return m_recoveryNotes; }

    DataLink &dataLink() { return *m_dataLink; }
    DataPaths paths() const { return m_paths; }
    FormulaEvaluator *evaluator() { return m_evaluator.get(); }

    // Closes the connections (the end of the run).
    void shutDown();

private:
    WorkingState &m_state;
    DataPaths m_paths;
    std::unique_ptr<DataFolderLock> m_lock;
    std::unique_ptr<DataLink> m_dataLink;
    std::unique_ptr<FormulaEvaluator> m_evaluator;
    QString m_errorText;
    QStringList m_recoveryNotes;
    bool m_installedNow = false;
};
