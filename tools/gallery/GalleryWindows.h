#pragma once

#include "RecordedWindows.h"

#include "app/AppContext.h"

#include <QString>
#include <utility>
#include <vector>

class QWidget;

// Every window the gallery draws, each with how it opens, in drawing order: the registered
// windows (a command that only asks is opened as its question), then the filled detail
// windows, the message windows and the states worth seeing. The screen-fit test opens the same
// list, so a window drawn is a window checked.
namespace GalleryWindows {

using Windows = std::vector<std::pair<QString, WindowRegistry::Opener>>;

Windows all(const RecordedWindows &registered, AppContext context, QWidget *mainWindow);

} // namespace GalleryWindows
