#pragma once

#include <QString>
#include <QVariant>

// One criterion of a search: a field of the searched table, how it is compared and the
// value the clerk gave. The value is only ever bound; `text` is the readable form shown to
// the clerk and kept in SearchCondition.
struct SearchTerm
{
    enum class Kind {
        Prefix,    // the field begins with the value (letters folded, quotes and % taken literally)
        AtLeast,   // field >= value
        AtMost,    // field <= value
        Equals,    // field = value
    };

    QString field;
    Kind kind = Kind::Prefix;
    QVariant value;   // QString for text fields, qlonglong for numbers (amounts as ticks)
    QString text;

    friend bool operator==(const SearchTerm &, const SearchTerm &) = default;
};
