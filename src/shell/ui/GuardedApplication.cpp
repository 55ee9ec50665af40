/*
 * Wraps every event delivery in a try block, so an escaping exception becomes a single call of the
 * fault handler. The call carries the exception's message when it is a std::exception.
 */
#include "shell/ui/GuardedApplication.h"

#include <exception>

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

QString GuardedApplication::faultText(const QString &cause)
{
    QString text = QStringLiteral("خطاي پيش بيني نشده اي رخ داد و برنامه بسته ميشود");
    // An empty cause, as from an exception that is not a std::exception, leaves the base text
    // alone.
    if (!cause.isEmpty())
        text += u'\n' + cause;
    return text;
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        fault(QString::fromUtf8(error.what()));
    } catch (...) {
        fault({});
    }
    // A delivery that threw reports the event as not handled.
    return false;
}

void GuardedApplication::fault(const QString &cause)
{
    // the first fault is told; anything after it happens while the run is already ending
    if (m_faulted)
        return;
    m_faulted = true;
    if (m_handler)
        m_handler(cause);
}
