#pragma once

#include <QSettings>
#include <QTemporaryDir>

// The user settings (the folders a window remembers) of a run that is not the clerk's: the
// gallery, the walk and the tests keep them in a new empty folder of their own, so every run
// starts from the same state whatever this machine remembers, and leaves the machine's settings
// as they were. Make one before the first QSettings is read and keep it to the end of the run.
class OwnSettings
{
public:
    OwnSettings()
    {
        if (!m_dir.isValid())
            return;
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_dir.path());
    }
    OwnSettings(const OwnSettings &) = delete;
    OwnSettings &operator=(const OwnSettings &) = delete;

    // False when no folder could be made: the settings are then still the machine's.
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};
