#pragma once

#include <QCollatorSortKey>
#include <QString>

// A name prepared once for Persian alphabetical order: comparing two keys compares bytes, so
// sorting 100,000 names does not run the collator on every comparison.
class PersianSortKey
{
public:
    PersianSortKey();   // the empty name's key
    explicit PersianSortKey(const QString &name);

    // Negative, zero or positive, as this name comes before, with or after the other.
    int compare(const PersianSortKey &other) const { return m_key.compare(other.m_key); }

    friend bool operator<(const PersianSortKey &a, const PersianSortKey &b) { return a.compare(b) < 0; }
    friend bool operator==(const PersianSortKey &a, const PersianSortKey &b) { return a.compare(b) == 0; }

private:
    QCollatorSortKey m_key;
};
