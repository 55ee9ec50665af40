#pragma once

#include "app/AppContext.h"
#include "shell/Session.h"
#include "app/WorkingState.h"
#include "support/RecordingMessages.h"

#include <QTemporaryDir>

// A freshly installed data folder in a temporary directory, opened as the program opens one,
// with a message recorder in place of the message windows.
class TestDataFolder
{
public:
    explicit TestDataFolder(const QDate &today = QDate(2022, 4, 25));
    ~TestDataFolder();

    bool ok() const { return m_ok; }
    QString root() const { return m_dir.path(); }
    DataPaths paths() const { return m_session->paths(); }
    DataLink &data() { return m_session->dataLink(); }
    Database &base() { return m_session->dataLink().base(); }
    AppContext context() { return {state, m_session->dataLink(), messages, m_session->evaluator()}; }

    WorkingState state;
    RecordingMessages messages;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Session> m_session;
    bool m_ok = false;
};
