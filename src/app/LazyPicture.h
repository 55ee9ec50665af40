#pragma once

#include <QImage>
#include <QString>

#include <optional>

// A picture of the data folder (the letterhead, the background), read from its file the first
// time a printout needs it: most runs print nothing, and decoding both at start held up every
// start. A missing or unreadable file gives an empty picture, without a word.
class LazyPicture
{
public:
    // The file to read on first use; what was read or set before is forgotten.
    void readOnDemand(const QString &path);
    // The picture itself, when the caller has it in hand already.
    void set(const QImage &image);
    const QImage &image() const;

private:
    QString m_path;
    mutable std::optional<QImage> m_image;
};
