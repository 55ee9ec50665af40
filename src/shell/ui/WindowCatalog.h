#pragma once

#include "app/AppContext.h"

class WindowRegistry;
class QWidget;

// Tells the main menu (or any registry) which windows exist and how each is opened (modally, over parent).
namespace WindowCatalog {
void registerAll(WindowRegistry &controller, AppContext context, QWidget *parent);
}
