#pragma once

#include <QByteArray>

// One field of a dBASE III table: an upper-case name of at most ten ASCII characters, its type
// (C text, N number, D date, L logical), its width in bytes and, for N, its decimals.
struct DbfField
{
    QByteArray name;
    char type = 'C';
    int width = 1;
    int decimals = 0;
};
