// A store may hold SQL: the check must pass over this file.
void plantedStore()
{
    const char *statement = "SELECT Name FROM Employee ORDER BY HandyCode";
    (void)statement;
}
