#pragma once

class Database;

// Begins a write transaction; rolls it back on destruction unless committed.
// Attached files take part and commit together.
class Transaction
{
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Database &m_db;
    bool m_done = false;
};
