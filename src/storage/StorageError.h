#pragma once

#include <QString>
#include <stdexcept>

// A database call that failed: what was attempted and what SQLite said.
class StorageError : public std::runtime_error
{
public:
    StorageError(const QString &message, int code = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_code(code) {}
    const QString &message() const { return m_message; }
    // The SQLite result code (primary code in the low byte); 0 when not from SQLite.
    int code() const { return m_code; }

private:
    QString m_message;
    int m_code;
};
