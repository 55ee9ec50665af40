#pragma once

#include "app/AppContext.h"

class MainMenuController;
class QWidget;

// Tells the main menu which windows exist and how each is opened (modally, over parent).
namespace WindowCatalog {
void registerAll(MainMenuController &controller, AppContext context, QWidget *parent);
}
