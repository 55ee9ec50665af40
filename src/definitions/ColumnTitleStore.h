#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class Database;

// The base database's list columns (RefTitles): one row per position 1..200, keyed by its
// position (AutoCode), with the clerk's code, the name and whether the column is in use.
namespace ColumnTitleStore {

struct Title
{
    int position = 0;       // AutoCode
    int64_t code = 0;       // HandyCode
    QString name;
    bool active = false;    // Activity
};

// Every position in order.
std::vector<Title> titles(Database &base);
// Positions first..last in order.
std::vector<Title> titles(Database &base, int first, int last);
std::optional<Title> title(Database &base, int position);
// The names of the columns in use, in position order.
QStringList activeNames(Database &base);
// Whether any position carries this code.
bool codeUsed(Database &base, int64_t code);
// The first position of first..last whose column is not in use.
std::optional<int> firstInactive(Database &base, int first, int last);
// Puts a column in use at a position under a code and a name.
void activate(Database &base, int position, int64_t code, const QString &name);

} // namespace ColumnTitleStore
