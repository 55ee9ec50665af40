// A logic file that writes its own query: the SQL placement check must name both lines.
#include "storage/Database.h"

void plantedQuery(Database &db)
{
    db.exec("SELECT Name FROM Employee WHERE HandyCode = ?1");
    db.exec("DELETE FROM RefList WHERE rowid = ?1");
}
