/*
 * The constructor runs the session for today, and the destructor shuts it down.
 */
#include "support/TestDataFolder.h"

TestDataFolder::TestDataFolder(const QDate &today)
{
    m_session = std::make_unique<Session>(state, m_dir.path());
    m_ok = m_session->run(today);
}

TestDataFolder::~TestDataFolder()
{
    m_session->shutDown();
}
