#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

// The keys of a list window: Insert makes a new row, Enter shows and corrects the current one,
// F12 moves the focus to the grid.
namespace ListWindowKeys {

bool isListKey(int key);
// Runs the key's command; false when the key is not one of them.
bool handle(const QKeyEvent *event, const std::function<void()> &newRow, const std::function<void()> &correct,
            QWidget *grid);

} // namespace ListWindowKeys
