#include "shell/ui/WindowFitsTitle.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QWidget>

namespace {

// the window's icon and its three title-bar buttons, with the bar's margins
constexpr int TitleBarRoom = 150;

} // namespace

int WindowFitsTitle::titleWidth(const QWidget &window)
{
    // title bars draw their text bold, a little larger than the window's own text
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.1);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle().trimmed()) + TitleBarRoom;
}

bool WindowFitsTitle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *window = static_cast<QWidget *>(watched);
        const Qt::WindowType type = window->windowType();
        // a frameless window (the main window) has no title bar to fit
        if (window->isWindow() && (type == Qt::Window || type == Qt::Dialog) && !(window->windowFlags() & Qt::FramelessWindowHint)
            && !window->windowTitle().trimmed().isEmpty()) {
            const int needed = titleWidth(*window);
            if (window->width() < needed) {
                if (window->maximumWidth() < needed)
                    window->setMaximumWidth(needed);
                window->resize(needed, window->height());
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
