#pragma once

#include <QObject>

class QWidget;

// Widens every window, as it is shown, to at least the width its title needs in the title
// bar (the title, the window's icon and buttons), so no title is cut. Installed once on the
// application.
class WindowFitsTitle : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The width a window needs for its title to show whole.
    static int titleWidth(const QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
