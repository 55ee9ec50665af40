#pragma once

#include <QString>
#include <functional>

class QWidget;

// Modal windows block in exec(); a test hands over what to do in the next one that opens.
// The action runs once, on the first modal window (with that object name, when given) other
// than the one active at the time of the call. failed() tells whether none opened in time;
// a modal window of another name still open then is closed, so the test fails, not hangs.
class ModalDriver
{
public:
    static void onNextModal(const std::function<void(QWidget *)> &action, const QString &objectName = {}, int timeoutMs = 15000);
    static bool failed();
    static void resetFailure();
};
