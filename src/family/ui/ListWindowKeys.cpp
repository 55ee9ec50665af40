/*
 * Maps a key press to a list command. handle calls the matching callback and returns true; for any
 * other key it returns false, so the caller passes the key to its base class.
 */
#include "family/ui/ListWindowKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace ListWindowKeys {

bool isListKey(int key)
{
    // These are the same four keys that handle acts on; the two must stay in step.
    return key == Qt::Key_Insert || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F12;
}

bool handle(const QKeyEvent *event, const std::function<void()> &newRow, const std::function<void()> &correct,
            QWidget *grid)
{
    switch (event->key()) {
    case Qt::Key_Insert:
        newRow();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        correct();
        return true;
    case Qt::Key_F12:
        grid->setFocus();
        return true;
    default:
        return false;
    }
}

} // namespace ListWindowKeys
