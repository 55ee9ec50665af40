#include "storage/Transaction.h"

#include "storage/Database.h"

Transaction::Transaction(Database &db)
    : m_db(db)
{
    m_db.begin(true);
}

Transaction::~Transaction()
{
    if (!m_done) {
        try {
            m_db.execute(QStringLiteral("ROLLBACK"));
        } catch (...) {
            // the connection already rolled back (for example after an I/O error)
        }
    }
}

void Transaction::commit()
{
    m_db.execute(QStringLiteral("COMMIT"));
    m_done = true;
}
