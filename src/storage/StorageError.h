#pragma once

#include <QString>
#include <stdexcept>

// A database call that failed: what was attempted and what the engine said.
class StorageError : public std::runtime_error
{
public:
    StorageError(const QString &message, int code = 0, const QString &sqlState = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_code(code), m_sqlState(sqlState) {}
    const QString &message() const { return m_message; }
    // The SQLite result code (primary code in the low byte); 0 when not from SQLite.
    int code() const { return m_code; }
    // PostgreSQL's five-character SQLSTATE ("23505" a duplicate key); empty when not from the server.
    const QString &sqlState() const { return m_sqlState; }

private:
    QString m_message;
    int m_code;
    QString m_sqlState;
};
