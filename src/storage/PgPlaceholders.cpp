/*
 * Rewrites ?N placeholders to $N in one left-to-right pass over the UTF-8 bytes, copying quoted
 * texts, quoted names and comments untouched. Bytes of multibyte UTF-8 characters are never ASCII,
 * so they cannot be mistaken for a quote or a question mark.
 */
#include "storage/PgPlaceholders.h"

#include <algorithm>

namespace PgPlaceholders {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Copies from a quote at `at` through its closing quote (a doubled quote stays inside).
qsizetype copyQuoted(const QByteArray &in, qsizetype at, QByteArray &out)
{
    // An unclosed quote copies everything to the end of the input.
    const char quote = in[at];
    qsizetype i = at + 1;
    while (i < in.size()) {
        if (in[i] == quote) {
            if (i + 1 < in.size() && in[i + 1] == quote) {
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        ++i;
    }
    out.append(in.constData() + at, i - at);
    return i;
}

} // namespace

Rewritten rewrite(const QString &sql)
{
    const QByteArray in = sql.toUtf8();
    Rewritten result;
    result.sql.reserve(in.size() + 8);
    qsizetype i = 0;
    while (i < in.size()) {
        const char c = in[i];
        if (c == '\'' || c == '"') {
            i = copyQuoted(in, i, result.sql);
        } else if (c == '-' && i + 1 < in.size() && in[i + 1] == '-') {
            const qsizetype end = in.indexOf('\n', i);
            const qsizetype stop = end < 0 ? in.size() : end;
            result.sql.append(in.constData() + i, stop - i);
            i = stop;
        } else if (c == '/' && i + 1 < in.size() && in[i + 1] == '*') {
            const qsizetype end = in.indexOf("*/", i + 2);
            const qsizetype stop = end < 0 ? in.size() : end + 2;
            result.sql.append(in.constData() + i, stop - i);
            i = stop;
        } else if (c == '?') {
            qsizetype j = i + 1;
            int number = 0;
            // Reading stops once the number reaches 100000, which keeps the int from overflowing.
            while (j < in.size() && isDigit(in[j]) && number < 100000)
                number = number * 10 + (in[j++] - '0');
            // A bare ? takes the highest number seen so far plus one: in "a = ?3 AND b = ?" it
            // becomes $4.
            if (j == i + 1)
                number = result.parameters + 1;
            // The highest number, not the count: a lone ?5 gives 5, and the statement then has
            // five parameter slots.
            result.parameters = std::max(result.parameters, number);
            result.sql.append('$').append(QByteArray::number(number));
            i = j;
        } else {
            result.sql.append(c);
            ++i;
        }
    }
    return result;
}

} // namespace PgPlaceholders
