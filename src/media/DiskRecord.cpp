/*
 * Turns a DiskRecord into bytes and back, and reads it from a medium's folder. A record is either
 * exactly PlainSize bytes or exactly IdentifiedSize bytes, and decode accepts no other length.
 */
#include "media/DiskRecord.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

const QByteArray SetMark = QByteArrayLiteral("DLVS");
constexpr int PlainSize = 6;
// 6 plain bytes + 4 for the mark + 16 set id + 8 total length + 2 disk count + 32 digest = 68
// bytes.
constexpr int IdentifiedSize = PlainSize + 4 + DiskRecord::SetIdSize + 8 + 2 + DiskRecord::DigestSize;

void append16(QByteArray &out, uint16_t value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void append64(QByteArray &out, uint64_t value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

} // namespace

bool DiskRecord::sameSet(const DiskRecord &other) const
{
    return setId == other.setId && totalLength == other.totalLength && diskCount == other.diskCount && digest == other.digest;
}

QByteArray DiskRecord::encode() const
{
    QByteArray out;
    append16(out, uint16_t(number));
    append16(out, 0);
    append16(out, last ? 1 : 0);
    if (identified()) {
        out += SetMark;
        // Padding with zero bytes and truncating keeps the id and digest at their fixed sizes, so
        // the decoder's offsets hold.
        out += setId.leftJustified(SetIdSize, '\0', true);
        append64(out, totalLength);
        append16(out, uint16_t(diskCount));
        out += digest.leftJustified(DigestSize, '\0', true);
    }
    return out;
}

std::optional<DiskRecord> DiskRecord::decode(const QByteArray &bytes)
{
    if (bytes.size() < PlainSize)
        return std::nullopt;
    const char *data = bytes.constData();
    DiskRecord record;
    record.number = qFromLittleEndian<uint16_t>(data);
    // The two bytes after the number are not read back.
    record.last = qFromLittleEndian<uint16_t>(data + 4) == 1;
    if (bytes.size() == PlainSize)
        return record;
    if (bytes.size() != IdentifiedSize || bytes.mid(PlainSize, 4) != SetMark)
        return std::nullopt;
    int at = PlainSize + 4;
    record.setId = bytes.mid(at, SetIdSize);
    at += SetIdSize;
    record.totalLength = qFromLittleEndian<uint64_t>(data + at);
    at += 8;
    record.diskCount = qFromLittleEndian<uint16_t>(data + at);
    at += 2;
    record.digest = bytes.mid(at, DigestSize);
    return record;
}

std::optional<DiskRecord> DiskRecord::readFrom(const QString &folder)
{
    QFile file(QDir(folder).filePath(fileName()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte more than the largest record is read, so a longer file fails decode's exact size
    // check instead of passing as cut.
    return decode(file.read(IdentifiedSize + 1));
}
