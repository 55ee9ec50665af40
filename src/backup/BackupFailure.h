#pragma once

#include <QString>
#include <stdexcept>

// A backup or restore step that could not be done; the text is for the clerk and names the cause.
class BackupFailure : public std::runtime_error
{
public:
    explicit BackupFailure(const QString &clerkText)
        : std::runtime_error(clerkText.toStdString()), m_text(clerkText) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
