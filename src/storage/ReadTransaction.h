#pragma once

class Database;

// Holds a read transaction for a run of many small reads: outside a transaction SQLite takes
// and drops the file lock and checks for a hot journal on every statement, which costs more
// than the read itself. Ends with a rollback (nothing is written through it). Does nothing
// when the connection is already inside a transaction.
class ReadTransaction
{
public:
    explicit ReadTransaction(Database &db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction &) = delete;
    ReadTransaction &operator=(const ReadTransaction &) = delete;

private:
    Database &m_db;
    bool m_began = false;
};
