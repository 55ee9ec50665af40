/*
 * Opens the shared session on a folder the caller already locked, throws StartupError when that
 * fails, shows recovery notes, then rethrows any recovery failure.
 */
#include "AdminSession.h"

#include "storage/StartupError.h"

AdminSession::AdminSession(const DataPaths &paths)
    : m_session(m_state, paths.root(), Session::Install::Never, Session::Lock::HeldByCaller)
{
    if (!m_session.run())
        throw StartupError(m_session.errorText());
    for (const QString &note : m_session.notes())
        m_messages.showMessage(note);
    if (const std::exception_ptr failure = m_session.recoveryFailure())
        std::rethrow_exception(failure);
}
