#pragma once

#include <QApplication>
#include <functional>

// The application object with the last net under every event: an exception that a window
// let escape is caught before it reaches the event loop (where it would end the program
// without a word) and handed to the fault handler, once per run.
class GuardedApplication : public QApplication
{
public:
    static constexpr int FaultExitCode = 3;
    using FaultHandler = std::function<void(const QString &cause)>;

    GuardedApplication(int &argc, char **argv);

    // The program shows faultText and ends the run; tests record.
    void setFaultHandler(FaultHandler handler) { m_handler = std::move(handler); }
    bool faulted() const { return m_faulted; }

    // What the clerk reads before the program closes.
    static QString faultText(const QString &cause);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void fault(const QString &cause);

    FaultHandler m_handler;
    bool m_faulted = false;
};
