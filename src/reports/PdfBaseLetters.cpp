/*
 * Rewrites a PDF written by Qt so that copying its text gives base Arabic letters instead of
 * presentation forms. rewrite maps the file, reads the cross-reference table named by the last
 * startxref, and finds each object that a /ToUnicode entry refers to. It replaces each unfiltered
 * CMap stream with the output of foldedCMap, whose targets pass through baseLetters. Changed
 * objects are spliced into a new tail starting at the first changed object, with table offsets
 * shifted and startxref renewed. Structures it cannot follow return LeftAsWritten before anything
 * is written.
 */
#include "reports/PdfBaseLetters.h"

#include "storage/FaultPoints.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace PdfBaseLetters {

namespace {

// The ranges are the Arabic Presentation Forms-A and -B blocks, whose characters NFKC folds to
// base letters.
bool isPresentationForm(char16_t c)
{
    // U+FDFC is the rial sign, a symbol of its own; U+FEFF is no letter
    return (c >= 0xFB50 && c <= 0xFDFF && c != 0xFDFC) || (c >= 0xFE70 && c <= 0xFEFE);
}

// Each UTF-16 unit becomes four uppercase hex digits, so U+0628 gives 0628; a character beyond the
// BMP appears as its two surrogates.
QByteArray hexUtf16(const QString &text)
{
    QByteArray hex;
    for (QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// Reads four digits per unit; a trailing group shorter than four is dropped.
QString fromHexUtf16(const QByteArray &hex)
{
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

// The tokens of a CMap's mapping section: <hex>, [, ], and words.
struct Tokens
{
    const QByteArray &text;
    qsizetype at = 0;

    // Returns nullopt at the end of the text or at a < without a closing >, which ends every loop
    // that reads tokens.
    std::optional<QByteArray> next()
    {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at >= text.size())
            return std::nullopt;
        const char c = text[at];
        if (c == '<') {
            const qsizetype end = text.indexOf('>', at);
            if (end < 0)
                return std::nullopt;
            QByteArray token = text.mid(at, end + 1 - at);
            at = end + 1;
            return token;
        }
        if (c == '[' || c == ']') {
            ++at;
            return QByteArray(1, c);
        }
        const qsizetype start = at;
        // A word stops at whitespace or a delimiter, so beginbfchar<0001> splits into two tokens.
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != '<' && text[at] != '['
               && text[at] != ']')
            ++at;
        return text.mid(start, at - start);
    }
};

bool isHex(const QByteArray &token)
{
    return token.size() >= 2 && token.startsWith('<') && token.endsWith('>');
}

QByteArray inner(const QByteArray &token)
{
    return token.mid(1, token.size() - 2);
}

// The glyph codes (with their hex width) and the text each stands for; nullopt when the
// section is not what a ToUnicode map holds.
std::optional<std::map<uint32_t, QString>> mappings(const QByteArray &section, int &codeWidth)
{
    std::map<uint32_t, QString> map;
    Tokens tokens{section};
    while (const auto token = tokens.next()) {
        if (*token == "beginbfchar") {
            for (;;) {
                const auto code = tokens.next();
                if (!code)
                    return std::nullopt;
                if (*code == "endbfchar")
                    break;
                const auto target = tokens.next();
                if (!isHex(*code) || !target || !isHex(*target))
                    return std::nullopt;
                // codeWidth follows the last code read, and foldedCMap pads every written code to
                // it.
                codeWidth = int(inner(*code).size());
                // A later entry for the same code replaces an earlier one.
                map[inner(*code).toUInt(nullptr, 16)] = fromHexUtf16(inner(*target));
            }
        } else if (*token == "beginbfrange") {
            for (;;) {
                const auto low = tokens.next();
                if (!low)
                    return std::nullopt;
                if (*low == "endbfrange")
                    break;
                const auto high = tokens.next();
                const auto target = tokens.next();
                if (!isHex(*low) || !high || !isHex(*high) || !target)
                    return std::nullopt;
                codeWidth = int(inner(*low).size());
                const uint32_t first = inner(*low).toUInt(nullptr, 16);
                const uint32_t last = inner(*high).toUInt(nullptr, 16);
                // Reversed ranges and ranges of more than 65536 codes are refused, which bounds
                // the loops below.
                if (last < first || last - first > 0xFFFF)
                    return std::nullopt;
                // In array form, each element maps the next code from first. Any more elements
                // than the range holds makes the section unreadable.
                if (*target == "[") {
                    for (uint32_t code = first;; ++code) {
                        const auto each = tokens.next();
                        if (!each)
                            return std::nullopt;
                        if (*each == "]")
                            break;
                        if (!isHex(*each) || code > last)
                            return std::nullopt;
                        map[code] = fromHexUtf16(inner(*each));
                    }
                } else if (isHex(*target)) {
                    QString text = fromHexUtf16(inner(*target));
                    if (text.isEmpty())
                        return std::nullopt;
                    // In incremented form, the last UTF-16 unit rises by one per code. <10> <12>
                    // <0628> maps 0x10, 0x11 and 0x12 to U+0628, U+0629 and U+062A.
                    for (uint32_t code = first; code <= last; ++code) {
                        map[code] = text;
                        text.back() = QChar(char16_t(text.back().unicode() + 1));
                    }
                } else {
                    return std::nullopt;
                }
            }
        }
        // counts and other words between the blocks carry nothing to keep
    }
    return map;
}

struct Replacement
{
    qint64 from = 0;
    qint64 to = 0;
    QByteArray bytes;
};

struct XrefEntry
{
    qint64 offset = 0;
    int generation = 0;
    char type = 'f';
};

struct Subsection
{
    int first = 0;
    std::vector<XrefEntry> entries;
};

// Searches for needle from offset from using Boyer-Moore-Horspool. It returns -1 when from is
// outside the data or nothing matches. rewrite passes xrefOffset as size to keep searches inside
// the body.
qint64 find(const char *data, qint64 size, qint64 from, const char *needle)
{
    const qint64 length = qint64(std::strlen(needle));
    if (from < 0 || from >= size)
        return -1;
    const char *end = data + size;
    const char *at = std::search(data + from, end, std::boyer_moore_horspool_searcher(needle, needle + length));
    return at == end ? -1 : at - data;
}

// Skips whitespace, then reads decimal digits and leaves at just past them. Returns -1 when no
// digit follows, which callers treat as a missing number.
qint64 readNumber(const char *data, qint64 size, qint64 &at)
{
    while (at < size && std::isspace(static_cast<unsigned char>(data[at])))
        ++at;
    qint64 value = -1;
    while (at < size && data[at] >= '0' && data[at] <= '9') {
        value = (value < 0 ? 0 : value * 10) + (data[at] - '0');
        ++at;
    }
    return value;
}

// Failed means the file could not be opened, mapped or written, unlike LeftAsWritten.
Outcome fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return Outcome::Failed;
}

// Nothing was changed: the file stays as Qt wrote it, a valid PDF whose text copies as joined forms.
Outcome unrecognised(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return Outcome::LeftAsWritten;
}

} // namespace

// NFKC gives each presentation form its base letters, and other characters pass through. A
// ligature such as U+FEFB folds to lam then alef, U+0644 U+0627. Visual order reverses each folded
// sequence on its own.
QString baseLetters(const QString &text, Order order)
{
    QString letters;
    letters.reserve(text.size());
    for (QChar c : text) {
        if (!isPresentationForm(c.unicode())) {
            letters += c;
            continue;
        }
        QString base = QString(c).normalized(QString::NormalizationForm_KC);
        // the spacing and tatweel forms of the marks give the mark alone
        if (c.unicode() >= 0xFE70 && c.unicode() <= 0xFE7F && base.size() > 1)
            base.remove(QChar(u' ')).remove(QChar(u'\u0640'));
        if (order == Order::Visual)
            std::reverse(base.begin(), base.end());
        letters += base;
    }
    return letters;
}

// Keeps everything up to endcodespacerange and from endcmap on, and replaces the bfchar and
// bfrange blocks between with bfchar blocks in code order. Returns empty when either keyword is
// missing or the section does not parse; rewrite then leaves that stream alone.
QByteArray foldedCMap(const QByteArray &cmap)
{
    const qsizetype start = cmap.indexOf("endcodespacerange");
    const qsizetype end = cmap.indexOf("endcmap");
    if (start < 0 || end < start)
        return {};
    const qsizetype sectionStart = start + qsizetype(std::strlen("endcodespacerange"));
    // Codes are written with four hex digits unless a mapping shows another width.
    int codeWidth = 4;
    const auto map = mappings(cmap.mid(sectionStart, end - sectionStart), codeWidth);
    if (!map)
        return {};
    // Ranges come out code by code, so a range of 250 codes becomes three bfchar blocks of 100,
    // 100 and 50.
    QByteArray folded = cmap.left(sectionStart) + '\n';
    auto it = map->begin();
    while (it != map->end()) {
        // a bfchar block holds at most 100 entries
        std::vector<std::pair<uint32_t, QString>> block;
        for (; it != map->end() && block.size() < 100; ++it)
            block.emplace_back(it->first, it->second);
        folded += QByteArray::number(qsizetype(block.size())) + " beginbfchar\n";
        for (const auto &[code, text] : block)
            folded += '<' + QByteArray::number(code, 16).rightJustified(codeWidth, '0').toUpper() + "> <" + hexUtf16(baseLetters(text, Order::Visual))
                      + ">\n";
        folded += "endbfchar\n";
    }
    return folded + cmap.mid(end);
}

Outcome rewrite(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return fail(error, file.errorString());
    const qint64 size = file.size();
    // An empty file cannot be mapped and counts as Failed.
    uchar *mapped = size > 0 ? file.map(0, size) : nullptr;
    if (!mapped)
        return fail(error, file.errorString());
    const char *data = reinterpret_cast<const char *>(mapped);

    // the cross-reference table the last startxref names
    qint64 tailSearch = std::max<qint64>(0, size - 1024);
    qint64 startxref = -1;
    for (qint64 at = find(data, size, tailSearch, "startxref"); at >= 0; at = find(data, size, at + 1, "startxref"))
        startxref = at;
    if (startxref < 0)
        return unrecognised(error, QStringLiteral("no startxref"));
    // 9 is the length of startxref. The number after it must point before startxref and at the
    // word xref.
    qint64 at = startxref + 9;
    const qint64 xrefOffset = readNumber(data, size, at);
    const qint64 afterNumber = at;
    if (xrefOffset <= 0 || xrefOffset >= startxref || std::strncmp(data + xrefOffset, "xref", 4) != 0)
        return unrecognised(error, QStringLiteral("no cross-reference table"));
    std::vector<Subsection> subsections;
    at = xrefOffset + 4;
    const qint64 trailer = find(data, size, xrefOffset, "trailer");
    if (trailer < 0)
        return unrecognised(error, QStringLiteral("no trailer"));
    // Subsection headers are read until the trailer; a header without two numbers ends the table.
    while (at < trailer) {
        const qint64 first = readNumber(data, size, at);
        const qint64 count = readNumber(data, size, at);
        if (first < 0 || count < 0)
            break;
        Subsection subsection{int(first), {}};
        for (qint64 i = 0; i < count; ++i) {
            XrefEntry entry;
            entry.offset = readNumber(data, size, at);
            entry.generation = int(readNumber(data, size, at));
            while (at < size && data[at] == ' ')
                ++at;
            // The type is the first non-space character after the generation, and only n and f are
            // accepted.
            entry.type = at < size ? data[at++] : 'f';
            if (entry.offset < 0 || (entry.type != 'n' && entry.type != 'f'))
                return unrecognised(error, QStringLiteral("unreadable cross-reference table"));
            subsection.entries.push_back(entry);
        }
        subsections.push_back(std::move(subsection));
    }
    // Only in-use entries get an offset, keyed by object number: entry 2 of a subsection starting
    // at 5 is object 7.
    std::map<int, qint64> offsets;
    for (const Subsection &subsection : subsections)
        for (size_t i = 0; i < subsection.entries.size(); ++i)
            if (subsection.entries[i].type == 'n')
                offsets[subsection.first + int(i)] = subsection.entries[i].offset;

    // every font's ToUnicode stream
    std::set<int> maps;
    // Only the body before the table is searched. The number after /ToUnicode is taken as an
    // object number, and the set drops repeats.
    for (qint64 hit = find(data, xrefOffset, 0, "/ToUnicode"); hit >= 0; hit = find(data, xrefOffset, hit + 1, "/ToUnicode")) {
        qint64 next = hit + 10;
        const qint64 number = readNumber(data, xrefOffset, next);
        if (number > 0)
            maps.insert(int(number));
    }
    std::vector<Replacement> replacements;
    for (int number : maps) {
        const auto found = offsets.find(number);
        if (found == offsets.end())
            continue;
        const qint64 object = found->second;
        const QByteArray header = QByteArray::number(number) + " 0 obj";
        // The table's offset must land on "N 0 obj" exactly; generation 0 is assumed.
        if (object + header.size() > xrefOffset || std::memcmp(data + object, header.constData(), size_t(header.size())) != 0)
            return unrecognised(error, QStringLiteral("object %1 is not where the table says").arg(number));
        const qint64 stream = find(data, xrefOffset, object, "stream");
        const qint64 endObject = find(data, xrefOffset, object, "endobj");
        // A stream keyword found after endobj belongs to a later object, so this one has no
        // stream.
        if (stream < 0 || endObject < 0 || stream > endObject)
            continue;   // not a stream: nothing to fold
        const QByteArray dictionary(data + object, stream - object);
        if (dictionary.contains("/Filter"))
            continue;   // Qt writes these maps plain; a packed one is left as it is
        const qsizetype lengthAt = dictionary.indexOf("/Length");
        if (lengthAt < 0)
            continue;
        // 7 is the length of /Length.
        qint64 lengthPos = object + lengthAt + 7;
        qint64 length = readNumber(data, xrefOffset, lengthPos);
        qint64 afterLength = lengthPos;
        const qint64 generation = readNumber(data, xrefOffset, afterLength);
        while (afterLength < xrefOffset && data[afterLength] == ' ')
            ++afterLength;
        // A second number followed by R makes the length a reference. The count is then the number
        // after obj in the referenced object.
        if (generation >= 0 && afterLength < xrefOffset && data[afterLength] == 'R') {
            // an indirect length: the number its object holds
            const auto lengthObject = offsets.find(int(length));
            if (lengthObject == offsets.end())
                return unrecognised(error, QStringLiteral("no length object"));
            qint64 inside = lengthObject->second;
            readNumber(data, xrefOffset, inside);
            readNumber(data, xrefOffset, inside);
            inside = find(data, xrefOffset, inside, "obj") + 3;
            length = readNumber(data, xrefOffset, inside);
        }
        // 6 skips the stream keyword. The line end after it, CR LF or LF, is not part of the data.
        qint64 content = stream + 6;
        if (content < xrefOffset && data[content] == '\r')
            ++content;
        if (content < xrefOffset && data[content] == '\n')
            ++content;
        // The data must end before endobj, or the table and length disagree.
        if (length < 0 || content + length > endObject)
            return unrecognised(error, QStringLiteral("object %1 has a wrong length").arg(number));
        const QByteArray folded = foldedCMap(QByteArray(data + content, length));
        if (folded.isEmpty())
            continue;
        // 6 skips endobj. The following line ends join the replaced span, so the new object's
        // single newline takes their place.
        qint64 objectEnd = endObject + 6;
        while (objectEnd < xrefOffset && (data[objectEnd] == '\r' || data[objectEnd] == '\n'))
            ++objectEnd;
        // The new object keeps its number and gets a direct /Length; other dictionary keys are not
        // carried over.
        replacements.push_back({object, objectEnd,
                                header + "\n<< /Length " + QByteArray::number(folded.size()) + " >>\nstream\n" + folded
                                    + "\nendstream\nendobj\n"});
    }
    // With no stream to fold, the file is untouched and still reported as Rewritten.
    if (replacements.empty()) {
        file.unmap(mapped);
        return Outcome::Rewritten;
    }
    // Sorting by position lets the tail be built in one pass, and any overlap between spans is
    // refused.
    std::sort(replacements.begin(), replacements.end(), [](const Replacement &a, const Replacement &b) { return a.from < b.from; });
    for (size_t i = 1; i < replacements.size(); ++i)
        if (replacements[i].from < replacements[i - 1].to)
            return unrecognised(error, QStringLiteral("overlapping objects"));

    // only what follows the first map moves: the objects after it and the table
    const qint64 tailStart = replacements.front().from;
    // Bytes before the first replaced object stay where they are on disk. The tail holds the rest
    // of the body with each replacement spliced in.
    QByteArray tail;
    qint64 copied = tailStart;
    for (const Replacement &replacement : replacements) {
        tail.append(data + copied, replacement.from - copied);
        tail += replacement.bytes;
        copied = replacement.to;
    }
    tail.append(data + copied, xrefOffset - copied);
    // An offset moves by the size change of every replacement starting before it. Replacing a
    // 300-byte object at 1000 with 250 bytes moves an object at 2000 to 1950, while offsets below
    // 1000 stay.
    const auto moved = [&replacements](qint64 offset) {
        qint64 shift = 0;
        for (const Replacement &replacement : replacements)
            if (replacement.from < offset)
                shift += replacement.bytes.size() - (replacement.to - replacement.from);
        return offset + shift;
    };
    const qint64 newXref = tailStart + tail.size();
    tail += "xref\n";
    for (const Subsection &subsection : subsections) {
        tail += QByteArray::number(subsection.first) + ' ' + QByteArray::number(qsizetype(subsection.entries.size())) + '\n';
        for (const XrefEntry &entry : subsection.entries) {
            // Free entries carry no file offset, so they are kept as read.
            const qint64 offset = entry.type == 'n' ? moved(entry.offset) : entry.offset;
            // Each entry is a 10-digit offset, a 5-digit generation, the type, a space and a
            // newline.
            tail += QByteArray::number(offset).rightJustified(10, '0') + ' '
                    + QByteArray::number(entry.generation).rightJustified(5, '0') + ' ' + entry.type + " \n";
        }
    }
    // The trailer is copied as it was, up to startxref. The new table offset replaces the old
    // number, and the bytes after it are kept.
    tail.append(data + trailer, startxref - trailer);
    tail += "startxref\n" + QByteArray::number(newXref);
    tail.append(data + afterNumber, size - afterNumber);
    // The mapping is released before the file is written and resized.
    file.unmap(mapped);

    // A nonzero result from FaultPoints::check ends with Failed and that errno's text.
    if (const int refused = FaultPoints::check(FaultPoints::Step::Write, path))
        return fail(error, QString::fromLocal8Bit(std::strerror(refused)));
    // Writing starts at tailStart and the file is cut to the tail's end, so a shorter tail leaves
    // no old bytes behind.
    if (!file.seek(tailStart) || file.write(tail) != tail.size() || !file.resize(tailStart + tail.size()) || !file.flush())
        return fail(error, file.errorString());
    return Outcome::Rewritten;
}

} // namespace PdfBaseLetters
