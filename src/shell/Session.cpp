/*
 * Opens an organisation's data folder for work step by step. A StartupError in installing, locking
 * or opening ends run with the clerk's text; a failure to recover lists is only kept. Afterwards
 * the state gets today's date, paths, the evaluator, the pictures and the month names. shutDown,
 * also called by the destructor, closes the databases once and then frees the lock.
 */
#include "shell/Session.h"

#include "backup/FolderBackupTexts.h"
#include "backup/FolderRestore.h"
#include "common/Calendar.h"
#include "common/StartupMarks.h"
#include "storage/DataFolderInstaller.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"

#include <QDir>

Session::Session(WorkingState &state, const QString &root, Install install, Lock lock)
    : m_state(state), m_paths(QDir(root).absolutePath()), m_install(install), m_lockMode(lock)
{
}

Session::~Session()
{
    shutDown();
}

QString Session::takeFolder(DataFolderLock &lock, const DataPaths &paths)
{
    lock.acquire();
    const QStringList tidied = FolderRestore::finishInterrupted(paths);
    // The names of tidied folders are joined one per line into a single note.
    return tidied.isEmpty() ? QString() : FolderBackupTexts::InterruptedTidied.arg(tidied.join(u'\n'));
}

bool Session::run(const QDate &today)
{
    // Clearing these first means a repeated run starts with no notes from the previous one.
    m_notes.clear();
    m_closed = false;
    try {
        if (m_install == Install::IfMissing)
            m_installedNow = DataFolderInstaller(m_paths).ensureInstalled();
        StartupMarks::mark("installed");
        if (m_lockMode == Lock::Take) {
            // With HeldByCaller the caller already holds the lock through takeFolder, so nothing
            // is acquired here.
            m_lock = std::make_unique<DataFolderLock>(m_paths.lockFile());
            const QString tidied = takeFolder(*m_lock, m_paths);
            if (!tidied.isEmpty())
                m_notes << tidied;
        }
        StartupMarks::mark("locked");
        m_dataLink = std::make_unique<DataLink>(m_paths);
        m_dataLink->open();
        StartupMarks::mark("databases open");
    } catch (const StartupError &error) {
        m_errorText = error.text();
        // On failure the data link is dropped before the lock, so the folder stays locked until
        // nothing is open.
        m_dataLink.reset();
        m_lock.reset();
        return false;
    }

    // What a creation or deletion of a list killed midway left behind goes before anything reads the lists.
    try {
        m_recovery = MonthListRecovery::run(*m_dataLink);
        m_notes << m_recovery.notes();
    } catch (const StorageError &) {
        // A History read failure does not stop the session: m_recovery keeps its default, and the
        // error is handed out through recoveryFailure().
        m_recoveryFailure = std::current_exception();
    }
    StartupMarks::mark("lists recovered");

    m_state.setToday(Calendar::ComputeToday(today));
    m_state.InstallPath = m_paths.root();

    // Before any window can check or evaluate a formula.
    m_evaluator = FormulaEvaluator::InitEvaluator(m_dataLink->base());
    StartupMarks::mark("evaluator");

    // read when a printout first needs them
    m_state.BackgroundLogo.readOnDemand(m_paths.backgroundPicture());
    m_state.LetterheadLogo.readOnDemand(m_paths.letterheadPicture());

    m_state.MonthNames = Calendar::MonthNamesList();
    m_state.TextConverter.emplace();
    StartupMarks::mark("session");
    return true;
}

void Session::shutDown()
{
    // m_closed keeps a shutDown followed by the destructor from closing twice.
    if (m_dataLink && !m_closed)
        m_dataLink->close();
    m_closed = true;
    m_lock.reset();
}
