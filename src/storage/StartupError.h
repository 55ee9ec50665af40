#pragma once

#include <QString>
#include <stdexcept>

// Start-up cannot go on; the text is for the clerk, in Persian.
class StartupError : public std::runtime_error
{
public:
    explicit StartupError(const QString &clerkText)
        : std::runtime_error(clerkText.toStdString()), m_text(clerkText) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
