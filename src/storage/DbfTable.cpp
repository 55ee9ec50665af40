/*
 * Reads, builds and writes dBASE III tables held wholly in memory. parse, and readFile around it,
 * decodes the header and the field descriptors. It hands the fields to the constructor, so a
 * parsed table passes the same checks as a new one, then slices the records out as fixed-width
 * byte arrays. The typed setters find a field by name regardless of case, format the value into
 * that field's text form and copy it into the record through slot. toBytes builds a new header
 * from the fields, the kept reserved bytes and the record count, then appends the records exactly
 * as stored.
 */
#include "storage/DbfTable.h"

#include "storage/StorageError.h"

#include <QFile>
#include <QtEndian>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int HeaderSize = 32;
constexpr int DescriptorSize = 32;
constexpr char Version = 0x03;        // dBASE III without memo
constexpr char HeaderEnd = 0x0D;
constexpr char FileEnd = 0x1A;
constexpr char Deleted = '*';
// An offset from the start of the header; parse clears it inside m_reserved, which starts at byte
// 12.
constexpr int TableFlagsByte = 28;   // FoxPro's index, memo and database flags

// The versions banks hand templates out in: dBASE III (with or without memo), FoxPro 2 and
// Visual FoxPro. Their records are laid out alike; only the header differs.
bool knownVersion(uchar version)
{
    return version == 0x03 || version == 0x83 || version == 0xF5 || version == 0x30 || version == 0x31;
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Other writers keep lower-case names as typed; fields are matched regardless of case.
bool validName(const QByteArray &name)
{
    // A name is 1 to 10 characters: a letter first, then letters, digits or underscores. Lower
    // case is accepted here.
    if (name.isEmpty() || name.size() > 10 || !isLetter(name[0]))
        return false;
    for (char c : name)
        if (!(isLetter(c) || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

void checkField(const DbfField &f)
{
    const auto refuse = [&f](const char *why) {
        throw StorageError(QStringLiteral("DBF field %1: %2").arg(QString::fromLatin1(f.name), QLatin1String(why)));
    };
    if (!validName(f.name))
        refuse("the name must be 1 to 10 letters, digits or _, starting with a letter");
    switch (f.type) {
    case 'C':
        if (f.width < 1 || f.width > 254 || f.decimals != 0)
            refuse("a text field is 1 to 254 wide without decimals");
        break;
    case 'N':
        // Decimals leave room for at least one integer digit and the point. For example, width 5
        // allows up to 3 decimals, as in "1.234". Zero decimals need no such room.
        if (f.width < 1 || f.width > 19 || f.decimals < 0 || (f.decimals > 0 && f.decimals > f.width - 2))
            refuse("a number field is 1 to 19 wide with room for its decimals");
        break;
    case 'D':
        if (f.width != 8 || f.decimals != 0)
            refuse("a date field is 8 wide");
        break;
    case 'L':
        if (f.width != 1 || f.decimals != 0)
            refuse("a logical field is 1 wide");
        break;
    default:
        refuse("the type must be C, N, D or L (a dBASE III table holds no other)");
    }
}

// ticks rounded to `decimals` places, halves away from zero, as decimal text.
QByteArray numberText(Amount value, int decimals)
{
    // Amount ticks carry four decimal places. For example, with decimals 2 the divisor is 100;
    // with decimals 6 the divisor stays 1 and two zeros are padded after the four kept digits.
    const int kept = std::min(decimals, 4);
    int64_t divisor = 1;
    for (int i = kept; i < 4; ++i)
        divisor *= 10;
    const int64_t ticks = value.ticks();
    const bool negative = ticks < 0;
    // work on the magnitude in unsigned arithmetic so the lowest int64 cannot overflow
    const uint64_t magnitude = negative ? uint64_t(0) - uint64_t(ticks) : uint64_t(ticks);
    // Rounds half away from zero on the magnitude. For example, ticks 12350 with decimals 2 give
    // 123 with remainder 50; 50*2 >= 100, so scaled is 124 and the text is "1.24".
    const uint64_t scaled = magnitude / uint64_t(divisor) + ((magnitude % uint64_t(divisor)) * 2 >= uint64_t(divisor) ? 1 : 0);
    uint64_t unit = 1;
    for (int i = 0; i < kept; ++i)
        unit *= 10;
    QByteArray text = QByteArray::number(qulonglong(scaled / unit));
    if (decimals > 0) {
        // Left-pads the fraction so 1.05 stays "1.05" rather than "1.5".
        QByteArray fraction = QByteArray::number(qulonglong(scaled % unit)).rightJustified(kept, '0');
        fraction.append(QByteArray(decimals - kept, '0'));
        text += '.' + fraction;
    }
    // A value that rounds to zero, such as -50 ticks with no decimals, is written "0" without a
    // sign.
    if (negative && scaled != 0)
        text.prepend('-');
    return text;
}

} // namespace

DbfTable::DbfTable(std::vector<DbfField> fields)
    : m_fields(std::move(fields))
{
    // 128 fields at 32 bytes each, plus the header and terminator, keep the header length within
    // the 16-bit header field.
    if (m_fields.empty() || m_fields.size() > 128)
        throw StorageError(QStringLiteral("a DBF table has 1 to 128 fields"));
    for (const DbfField &f : m_fields) {
        checkField(f);
        for (const DbfField &other : m_fields)
            if (&other != &f && other.name == f.name)
                throw StorageError(QStringLiteral("DBF field %1 appears twice").arg(QString::fromLatin1(f.name)));
    }
    // Offsets are computed only once every field has been accepted.
    computeOffsets();
}

void DbfTable::computeOffsets()
{
    m_offsets.clear();
    // Byte 0 of every record is the deletion flag, so the first field starts at offset 1. For
    // example, widths 10 and 8 give offsets 1 and 11 and a record length of 19.
    m_recordLength = 1;
    for (const DbfField &f : m_fields) {
        m_offsets.push_back(m_recordLength);
        m_recordLength += f.width;
    }
}

DbfTable DbfTable::parse(const QByteArray &bytes)
{
    const auto broken = [](const char *why) { return StorageError(QStringLiteral("not a dBASE table: %1").arg(QLatin1String(why))); };
    // At the least, a table needs the 32-byte header plus the 0x0D terminator.
    if (bytes.size() < HeaderSize + 1 || !knownVersion(uchar(bytes[0])))
        throw broken("unknown version");
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    // The record count is at bytes 4-7; the header and record lengths are 16-bit little-endian
    // values at bytes 8 and 10.
    const uint32_t count = qFromLittleEndian<quint32>(data + 4);
    const int headerLength = qFromLittleEndian<quint16>(data + 8);
    const int recordLength = qFromLittleEndian<quint16>(data + 10);
    if (headerLength > bytes.size() || headerLength < HeaderSize + 1)
        throw broken("bad header length");
    // the descriptors end at 0x0D; Visual FoxPro puts 263 bytes of its own after it
    std::vector<DbfField> fields;
    int at = HeaderSize;
    // Stops at the 0x0D terminator, or when a whole descriptor would no longer fit before the
    // stated header length.
    for (; at + DescriptorSize < headerLength && bytes[at] != HeaderEnd; at += DescriptorSize) {
        DbfField f;
        // A name takes 11 bytes padded with NULs; it is cut at the first NUL.
        f.name = QByteArray(bytes.constData() + at, 11);
        f.name.truncate(int(qstrnlen(f.name.constData(), 11)));
        f.type = bytes[at + 11];
        // Width and decimals are read as unsigned bytes, so they range from 0 to 255 before
        // checkField judges them.
        f.width = data[at + 16];
        f.decimals = data[at + 17];
        fields.push_back(f);
    }
    // Reached when the descriptors ran up to the header length with no terminator in front of
    // them.
    if (at >= headerLength || bytes[at] != HeaderEnd)
        throw broken("bad header length");
    // The constructor throws on any type other than C, N, D or L, so memo and binary fields are
    // refused here.
    DbfTable table(std::move(fields));
    // The stored record length must equal 1 plus the sum of the widths, or the records would be
    // sliced at the wrong places.
    if (table.m_recordLength != recordLength)
        throw broken("record length differs from the fields");
    // Computed in 64 bits so that a large count cannot overflow. Bytes past the counted records,
    // such as the trailing 0x1A, are never read.
    if (qint64(headerLength) + qint64(count) * recordLength > bytes.size())
        throw broken("fewer records than the header counts");
    // the template's own reserved bytes (its code page mark among them) go into the files
    // written from it; its transaction, encryption, index and memo flags do not, as the
    // records are written plain and no index or memo file goes with them
    table.m_reserved = bytes.mid(12, HeaderSize - 12);
    // Bytes 14, 15 and 28 of the file are zeroed, at positions 2, 3 and 16 of the 20 kept bytes.
    for (int flag : {14, 15, TableFlagsByte})
        table.m_reserved[flag - 12] = '\0';
    for (uint32_t i = 0; i < count; ++i)
        table.m_records.push_back(bytes.mid(headerLength + qsizetype(i) * recordLength, recordLength));
    return table;
}

DbfTable DbfTable::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StorageError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    try {
        // The parse error is rethrown with the path in front of its message.
        return parse(file.readAll());
    } catch (const StorageError &error) {
        throw StorageError(path + QStringLiteral(": ") + error.message());
    }
}

int DbfTable::fieldIndex(const QByteArray &name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (qstricmp(m_fields[i].name.constData(), name.constData()) == 0)
            return int(i);
    return -1;
}

bool DbfTable::isDeleted(int record) const
{
    // The record index is not range-checked; it must lie between 0 and recordCount() - 1.
    return m_records[size_t(record)].startsWith(Deleted);
}

int DbfTable::appendRecord()
{
    // Every byte is a space, including the flag, which marks the record as not deleted.
    m_records.emplace_back(m_recordLength, ' ');
    return int(m_records.size()) - 1;
}

char *DbfTable::slot(int record, int field)
{
    // A writable pointer to the field's first byte inside the record. Callers write exactly the
    // field's width.
    return m_records[size_t(record)].data() + m_offsets[size_t(field)];
}

bool DbfTable::setText(int record, const QByteArray &field, const QByteArray &bytes)
{
    const int i = fieldIndex(field);
    if (i < 0 || m_fields[size_t(i)].type != 'C')
        return false;
    const int width = m_fields[size_t(i)].width;
    // A longer value is cut to the width; a shorter one is padded on the right with spaces.
    const QByteArray value = bytes.left(width).leftJustified(width, ' ');
    std::memcpy(slot(record, i), value.constData(), size_t(width));
    return true;
}

bool DbfTable::setNumber(int record, const QByteArray &field, Amount value)
{
    const int i = fieldIndex(field);
    if (i < 0 || m_fields[size_t(i)].type != 'N')
        return false;
    const DbfField &f = m_fields[size_t(i)];
    const QByteArray text = numberText(value, f.decimals);
    // Refused rather than truncated, so a number is never written with digits missing.
    if (text.size() > f.width)
        return false;
    std::memcpy(slot(record, i), text.rightJustified(f.width, ' ').constData(), size_t(f.width));
    return true;
}

bool DbfTable::setDate(int record, const QByteArray &field, const QDate &date)
{
    const int i = fieldIndex(field);
    // Years outside 1 to 9999 are refused, so that yyyyMMdd always gives exactly the 8 digits
    // copied below.
    if (i < 0 || m_fields[size_t(i)].type != 'D' || !date.isValid() || date.year() < 1 || date.year() > 9999)
        return false;
    std::memcpy(slot(record, i), date.toString(QStringLiteral("yyyyMMdd")).toLatin1().constData(), 8);
    return true;
}

bool DbfTable::setLogical(int record, const QByteArray &field, bool value)
{
    const int i = fieldIndex(field);
    if (i < 0 || m_fields[size_t(i)].type != 'L')
        return false;
    *slot(record, i) = value ? 'T' : 'F';
    return true;
}

QByteArray DbfTable::raw(int record, const QByteArray &field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        return {};
    // Returns an empty array when the field is unknown. Otherwise it returns exactly width bytes,
    // with padding kept.
    return m_records[size_t(record)].mid(m_offsets[size_t(i)], m_fields[size_t(i)].width);
}

QByteArray DbfTable::toBytes(const QDate &updated) const
{
    // 32 header bytes, 32 per field and one terminator byte. For example, three fields give 129.
    const int headerLength = HeaderSize + DescriptorSize * int(m_fields.size()) + 1;
    QByteArray out(headerLength, '\0');
    auto *data = reinterpret_cast<uchar *>(out.data());
    data[0] = Version;
    // The year is stored as years since 1900 in one byte, clamped to 0-255. For example, 2024 is
    // stored as 124.
    data[1] = uchar(std::clamp(updated.year() - 1900, 0, 255));
    data[2] = uchar(updated.month());
    data[3] = uchar(updated.day());
    qToLittleEndian<quint32>(quint32(m_records.size()), data + 4);
    qToLittleEndian<quint16>(quint16(headerLength), data + 8);
    qToLittleEndian<quint16>(quint16(m_recordLength), data + 10);
    std::memcpy(data + 12, m_reserved.constData(), size_t(std::min<qsizetype>(m_reserved.size(), HeaderSize - 12)));
    for (size_t i = 0; i < m_fields.size(); ++i) {
        uchar *d = data + HeaderSize + DescriptorSize * int(i);
        // Only the name's own bytes are copied; the rest of the 11-byte name area stays NUL from
        // the zero-filled buffer.
        std::memcpy(d, m_fields[i].name.constData(), size_t(m_fields[i].name.size()));
        d[11] = uchar(m_fields[i].type);
        d[16] = uchar(m_fields[i].width);
        d[17] = uchar(m_fields[i].decimals);
    }
    out[headerLength - 1] = HeaderEnd;
    // Room for every record plus the end-of-file byte, so the appends below do not reallocate.
    out.reserve(headerLength + m_recordLength * int(m_records.size()) + 1);
    for (const QByteArray &record : m_records)
        out.append(record);
    out.append(FileEnd);
    return out;
}
