/*
 * Opens a read transaction only when none is open, and at destruction rolls back only the one it
 * opened, ignoring any failure.
 */
#include "storage/ReadTransaction.h"

#include "storage/Database.h"

ReadTransaction::ReadTransaction(Database &db)
    : m_db(db)
{
    if (!m_db.inTransaction()) {
        m_db.begin(false);
        m_began = true;
    }
}

ReadTransaction::~ReadTransaction()
{
    if (m_began && m_db.inTransaction()) {
        try {
            m_db.execute(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // the connection already ended it
        }
    }
}
