#pragma once

#include <QString>
#include <functional>

class Database;
class Messages;
class StorageError;

// The one way a window action writes. When the database refuses the write (a read-only,
// locked or full file, a damaged table) the clerk reads the cause, the write's transaction
// rolls back as the error passes, and the caller is told so that its window stays open with
// what was typed. Only a refusal of the database (StorageError) stops here; any other exception
// is a fault of the program and goes on to its fault handler, after the transaction has rolled back.
class WriteBoundary
{
public:
    explicit WriteBoundary(Messages &messages);

    // Runs a write that opens its own transactions; true when it went through.
    bool run(const std::function<void()> &write);
    // Runs a write as one transaction of db; files attached to db commit with it.
    bool run(Database &db, const std::function<void()> &write);

    // What the clerk reads when a write was refused.
    static QString refusedText(const StorageError &error);

private:
    Messages &m_messages;
};
