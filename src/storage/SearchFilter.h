#pragma once

#include "storage/SearchTerm.h"
#include "storage/SqlCondition.h"

#include <QString>
#include <QStringList>
#include <vector>

// The selection a search window hands to the window that opened it: terms joined by AND.
// It never carries SQL text; compile() turns it into a condition with bound parameters.
class Database;

class SearchFilter
{
public:
    bool isEmpty() const { return m_terms.empty(); }
    const std::vector<SearchTerm> &terms() const { return m_terms; }

    // Adds a term; an empty value adds nothing (an empty box or an unchosen list).
    void add(const SearchTerm &term);

    // The readable condition: the terms' texts joined by " AND ".
    QString text() const;

    // The condition over the fields of one table, each field qualified by `table` when given.
    // Field names must belong to that table (they come from the search windows, never from
    // the clerk); every value is a parameter. Makes the folding function known to db.
    SqlCondition compile(Database &db, const QString &table = {}) const;

    friend bool operator==(const SearchFilter &, const SearchFilter &) = default;

private:
    std::vector<SearchTerm> m_terms;
};
