/*
 * Calls use on base when monthFile is empty, otherwise on that file, opened read-only only for the
 * call.
 */
#include "reports/PrintTitles.h"

#include "storage/Database.h"

void PrintTitles::use(Database &base, const QString &monthFile, const std::function<void(Database &titles)> &use)
{
    if (monthFile.isEmpty()) {
        use(base);
        return;
    }
    Database month(monthFile, Database::Mode::ReadOnly);
    use(month);
}
