#pragma once

#include <QPixmap>
#include <QString>

// The program's pictures, drawn in code so there are no image files to lose: the main
// window's background and the normal and highlighted pictures of its buttons.
namespace Artwork {

QPixmap picture(const QString &name, const QSize &size);
QPixmap mainBackground(const QSize &size);

} // namespace Artwork
