#pragma once

#include <QtGlobal>

// How a file of length bytes is cut over removable media: slices of 1,300,000 bytes (650
// blocks of 2000), one per medium, and always one medium more than whole slices fill, so a
// file of exactly one slice takes two, the second empty.
namespace MediumSlices {

constexpr qint64 SliceSize = 1'300'000;

inline int count(qint64 length) { return int(length / SliceSize) + 1; }
inline qint64 offset(int disk) { return SliceSize * (disk - 1); }
inline qint64 length(int disk, qint64 fileLength) { return qMin(SliceSize * disk, fileLength) - offset(disk); }
inline bool isLast(int disk, qint64 fileLength) { return SliceSize * disk > fileLength; }

} // namespace MediumSlices
