/*
 * Keeps a file path or an image, and decodes the file into the cached image on first use.
 */
#include "app/LazyPicture.h"

void LazyPicture::readOnDemand(const QString &path)
{
    m_path = path;
    m_image.reset();
}

void LazyPicture::set(const QImage &image)
{
    m_path.clear();
    m_image = image;
}

const QImage &LazyPicture::image() const
{
    if (!m_image)
        m_image = m_path.isEmpty() ? QImage() : QImage(m_path);
    return *m_image;
}
