#pragma once

#include <QStringList>

class DataLink;
class DataPaths;

// The integrity of a data folder's lists: the base database and every month file pass SQLite's
// check and hold our tables, History goes forward in time, every list it names has its file,
// and no month file lies in DATA/LISTS that History does not name.
namespace ListFolderCheck {

// One line per problem found; empty when the folder is sound.
QStringList problems(DataLink &data);
// One line for each month file recovery moved aside into DATA/LISTS/SET-ASIDE-…, in Persian.
QStringList setAsideFiles(const DataPaths &paths);

} // namespace ListFolderCheck
