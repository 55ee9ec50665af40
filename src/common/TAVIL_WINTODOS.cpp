/*
 * Builds two tables at construction: a hash from each Unicode character to its Windows-1256 code,
 * taken from iconv, and a 256-entry table from that code to the DOS code. WinToDos then runs every
 * character of the trimmed text, last first, through both. Building happens per object, so a run
 * that keeps one object builds the tables once.
 */
#include "common/TAVIL_WINTODOS.h"

#include <iconv.h>

namespace {

struct Mapping
{
    uint8_t source;
    uint8_t target;
};

// Every code maps to itself except these.
constexpr Mapping exceptions[] = {
    {40, 41},   {41, 40},   {129, 149}, {139, 62},  {141, 156}, {142, 166}, {144, 239}, {155, 60},
    {191, 140}, {193, 143}, {194, 141}, {198, 142}, {199, 145}, {200, 147}, {202, 151}, {203, 153},
    {204, 154}, {205, 159}, {206, 161}, {207, 162}, {208, 163}, {209, 164}, {210, 165}, {211, 168},
    {212, 170}, {213, 172}, {214, 174}, {216, 175}, {218, 228}, {219, 232}, {220, 139}, {221, 234},
    {222, 236}, {223, 238}, {225, 243}, {227, 245}, {228, 247}, {229, 251}, {230, 248}, {237, 254},
};

// The Unicode character of each Windows-1256 code, from the C library's converter.
QHash<char16_t, uint8_t> windows1256Codes()
{
    QHash<char16_t, uint8_t> codes;
    iconv_t converter = iconv_open("UTF-16LE", "CP1256");
    // Code 0 is never entered, so a NUL character comes out as 63.
    for (int code = 1; code < 256; ++code) {
        char in = char(code);
        char16_t out = 0;
        char *inPtr = &in;
        char *outPtr = reinterpret_cast<char *>(&out);
        size_t inLeft = 1, outLeft = sizeof out;
        if (code < 128) {
            codes.insert(char16_t(code), uint8_t(code));
        } else if (converter != iconv_t(-1) && iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == 0) {
            codes.insert(out, uint8_t(code));
        }
    }
    if (converter != iconv_t(-1))
        iconv_close(converter);
    // Persian keyboards give Farsi yeh where the code page has the Arabic one
    codes.insert(u'\u06CC', 237);
    return codes;
}

} // namespace

TAVIL_WINTODOS::TAVIL_WINTODOS()
    : m_windows1256(windows1256Codes())
{
    for (int i = 0; i < 256; ++i)
        m_table[size_t(i)] = uint16_t(i);
    for (const Mapping &m : exceptions)
        m_table[m.source] = m.target;
}

uint8_t TAVIL_WINTODOS::windowsCodeOf(QChar c) const
{
    return m_windows1256.value(c.unicode(), uint8_t('?'));
}

QByteArray TAVIL_WINTODOS::WinToDos(const QString &text) const
{
    const QString trimmed = text.trimmed();
    QByteArray bytes;
    bytes.reserve(trimmed.size());
    // Example: "ab" gives the bytes "ba", since 97 and 98 map to themselves.
    for (auto it = trimmed.crbegin(); it != trimmed.crend(); ++it)
        bytes.append(char(m_table[windowsCodeOf(*it)]));
    return bytes;
}
