#include "support/TestDataFolder.h"

TestDataFolder::TestDataFolder(const QDate &today)
{
    m_startup = std::make_unique<Startup>(state, m_dir.path());
    m_ok = m_startup->run(today);
}

TestDataFolder::~TestDataFolder()
{
    m_startup->shutDown();
}
