#pragma once

#include <QStringList>

class DataLink;

// The integrity of a data folder's lists: the base database and every month file pass SQLite's
// check and hold our tables, History goes forward in time, every list it names has its file,
// and no month file lies in DATA/LISTS that History does not name.
namespace ListFolderCheck {

// One line per problem found; empty when the folder is sound.
QStringList problems(DataLink &data);

} // namespace ListFolderCheck
