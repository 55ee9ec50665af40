#pragma once

#include "app/AppContext.h"
#include "app/WorkingState.h"
#include "formula/FormulaEvaluator.h"
#include "payroll/MonthListRecovery.h"
#include "storage/DataFolderLock.h"
#include "storage/DataLink.h"

#include <QDate>
#include <QStringList>
#include <exception>
#include <memory>

// An organisation opened for work, in its fixed order: the data folder (installed on first
// start, locked, an interrupted whole-folder restore finished, base database opened and
// checked), a killed creation or deletion of a list cleared away, today's date and the
// installation folder, the formula evaluator, the pictures, the month names. The program,
// dolvira-admin, the gallery and the tests all open a folder here, so none can miss a step.
class Session
{
public:
    enum class Install { IfMissing, Never };
    enum class Lock {
        Take,
        // dolvira-admin locks before it knows whether a command needs a session, through takeFolder()
        HeldByCaller,
    };

    Session(WorkingState &state, const QString &root, Install install = Install::IfMissing, Lock lock = Lock::Take);
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // False when the program cannot go on; errorText() then holds the clerk's message.
    bool run(const QDate &today = QDate::currentDate());
    const QString &errorText() const { return m_errorText; }
    bool installedNow() const { return m_installedNow; }
    // What this start tidied or moved aside, one Persian note each, for the clerk: the
    // program tells them once its main window is up, dolvira-admin at once.
    const QStringList &notes() const { return m_notes; }
    const MonthListRecovery::Result &recovery() const { return m_recovery; }
    // Why list recovery could not read History (null when it could); the program lets the
    // windows that need History say so, dolvira-admin fails the command.
    std::exception_ptr recoveryFailure() const { return m_recoveryFailure; }

    WorkingState &state() { return m_state; }
    DataLink &dataLink() { return *m_dataLink; }
    DataPaths paths() const { return m_paths; }
    FormulaEvaluator *evaluator() { return m_evaluator.get(); }
    AppContext context(Messages &messages) { return {m_state, *m_dataLink, messages, m_evaluator.get()}; }

    // Closes the connections and frees the lock (the end of the run).
    void shutDown();

    // Locks the folder and finishes or clears a whole-folder restore killed midway, before
    // anything reads it; the note of what was tidied, empty when nothing was.
    // Throws StartupError with the clerk's text when the folder is in use or not writable.
    static QString takeFolder(DataFolderLock &lock, const DataPaths &paths);

private:
    WorkingState &m_state;
    DataPaths m_paths;
    Install m_install;
    Lock m_lockMode;
    std::unique_ptr<DataFolderLock> m_lock;
    std::unique_ptr<DataLink> m_dataLink;
    std::unique_ptr<FormulaEvaluator> m_evaluator;
    MonthListRecovery::Result m_recovery;
    std::exception_ptr m_recoveryFailure;
    QString m_errorText;
    QStringList m_notes;
    bool m_installedNow = false;
    bool m_closed = false;
};
