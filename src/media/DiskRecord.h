#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The numbering file DISK.BAK on each removable medium of a backup set. Its first six bytes
// are the layout older sets and other programs read (disk number, zero, last-disk flag, each
// 16-bit little-endian); what follows identifies the set, so slices of two backups are never
// joined and a set that ends early is noticed.
struct DiskRecord
{
    static constexpr int SetIdSize = 16;
    static constexpr int DigestSize = 32;

    int number = 0;
    bool last = false;
    // Empty for a set written without identification.
    QByteArray setId;
    uint64_t totalLength = 0;
    int diskCount = 0;
    QByteArray digest;          // SHA-256 of the whole backed-up file

    bool identified() const { return !setId.isEmpty(); }
    bool sameSet(const DiskRecord &other) const;

    QByteArray encode() const;
    // Nothing for a file shorter than the six bytes or with an unknown identification.
    static std::optional<DiskRecord> decode(const QByteArray &bytes);
    // The record on the medium in folder; nothing when it cannot be read.
    static std::optional<DiskRecord> readFrom(const QString &folder);
    static QString fileName() { return QStringLiteral("DISK.BAK"); }
};
