#pragma once

#include <QByteArray>
#include <QString>

// Our statements number their parameters ?1, ?2, … (a bare ? takes the next number, as SQLite
// counts); PostgreSQL writes them $1, $2, …. Quoted texts, quoted names and comments are left
// as they are, so a ? inside them stays a question mark.
namespace PgPlaceholders {

struct Rewritten {
    QByteArray sql;      // UTF-8, with $N
    int parameters = 0;  // the highest number used
};

Rewritten rewrite(const QString &sql);

} // namespace PgPlaceholders
