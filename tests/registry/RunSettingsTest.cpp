// The runner gives each run user settings of its own: what the clerk's program (or an earlier
// run) remembered on this machine is neither read nor changed by a test.
#include "support/TestRegistry.h"

#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

class RunSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void settingsAreTheRunsOwn()
    {
        const QString machine = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/';
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings settings(format, QSettings::UserScope, QStringLiteral("Dolvira"), QStringLiteral("Dolvira"));
            QVERIFY2(!settings.fileName().startsWith(machine), qPrintable(settings.fileName()));
            QVERIFY(settings.allKeys().isEmpty());
        }
    }
};

DOLVIRA_TEST_CLASS(RunSettingsTest)

#include "RunSettingsTest.moc"
