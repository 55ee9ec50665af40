/*
 * Stores and reads back one remembered folder per kind of destination in QSettings, under a fixed
 * organisation and application name, keyed by whether the destination is the removable medium.
 */
#include "transfer/DestinationMemory.h"

#include <QSettings>

namespace {

QString key(bool removableMedium)
{
    return removableMedium ? QStringLiteral("transfer/mediumFolder") : QStringLiteral("transfer/folder");
}

// named as the program names itself (main.cpp), whichever program asks
const QString Organisation = QStringLiteral("Dolvira");
const QString Application = QStringLiteral("Dolvira");

} // namespace

namespace DestinationMemory {

QString folder(bool removableMedium)
{
    return QSettings(Organisation, Application).value(key(removableMedium)).toString();
}

void remember(const TransferDestination &destination)
{
    // Only the entry of the destination's own kind is overwritten; the other kind's folder stays
    // as it was.
    QSettings(Organisation, Application).setValue(key(destination.removableMedium), destination.folder);
}

} // namespace DestinationMemory
