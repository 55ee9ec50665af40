#include "shell/Startup.h"

#include "backup/FolderRestore.h"
#include "common/Calendar.h"
#include "payroll/MonthListRecovery.h"
#include "storage/DataFolderInstaller.h"
#include "storage/StartupError.h"
#include "storage/StorageError.h"

#include <QDir>

Startup::Startup(WorkingState &state, const QString &root)
    : m_state(state), m_paths(QDir(root).absolutePath())
{
}

bool Startup::run(const QDate &today)
{
    try {
        m_installedNow = DataFolderInstaller(m_paths).ensureInstalled();
        m_lock = std::make_unique<DataFolderLock>(m_paths.lockFile());
        m_lock->acquire();
        // a whole-folder restore killed midway is finished or cleared before the folder is read
        FolderRestore::finishInterrupted(m_paths);
        m_dataLink = std::make_unique<DataLink>(m_paths);
        m_dataLink->open();
    } catch (const StartupError &error) {
        m_errorText = error.text();
        m_dataLink.reset();
        m_lock.reset();
        return false;
    }

    // What a creation or deletion of a list killed midway left behind goes before anything reads the lists.
    try {
        m_recoveryNotes = MonthListRecovery::run(*m_dataLink).notes();
    } catch (const StorageError &) {
        // an unreadable History is told by the windows that need it
    }

    m_state.setToday(Calendar::ComputeToday(today));
    m_state.InstallPath = m_paths.root();

    // Before any window can check or evaluate a formula.
    m_evaluator = FormulaEvaluator::InitEvaluator(m_dataLink->base());

    // A missing or unreadable picture leaves it empty, without a word.
    m_state.BackgroundLogo = QImage(m_paths.backgroundPicture());
    m_state.LetterheadLogo = QImage(m_paths.letterheadPicture());

    m_state.MonthNames = Calendar::MonthNamesList();
    m_state.TextConverter.emplace();
    return true;
}

void Startup::shutDown()
{
    if (m_dataLink)
        m_dataLink->close();
    m_lock.reset();
}
