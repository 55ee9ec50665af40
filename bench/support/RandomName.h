#pragma once

#include <QRandomGenerator>
#include <QString>
#include <iterator>

// A made-up Persian name of a few syllables, for filling benchmark tables.
inline QString randomName(QRandomGenerator &random, int parts)
{
    static const char *const Syllables[] = {"ما", "هر", "رض", "اي", "ي", "كا", "ظم", "نو", "را", "بي", "سل", "طا", "ني"};
    QString name;
    for (int i = 0; i < parts; ++i)
        name += QString::fromUtf8(Syllables[random.bounded(int(std::size(Syllables)))]);
    return name;
}
