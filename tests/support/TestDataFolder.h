#pragma once

#include "app/AppContext.h"
#include "shell/Startup.h"
#include "app/WorkingState.h"
#include "support/RecordingMessages.h"

#include <QTemporaryDir>

// A freshly installed data folder in a temporary directory, started as the program starts,
// with a message recorder in place of the message windows.
class TestDataFolder
{
public:
    explicit TestDataFolder(const QDate &today = QDate(2022, 4, 25));
    ~TestDataFolder();

    bool ok() const { return m_ok; }
    QString root() const { return m_dir.path(); }
    DataPaths paths() const { return m_startup->paths(); }
    DataLink &data() { return m_startup->dataLink(); }
    Database &base() { return m_startup->dataLink().base(); }
    AppContext context() { return {state, m_startup->dataLink(), messages, m_startup->evaluator()}; }

    WorkingState state;
    RecordingMessages messages;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Startup> m_startup;
    bool m_ok = false;
};
