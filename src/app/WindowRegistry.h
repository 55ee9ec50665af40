#pragma once

#include <QString>
#include <functional>

// Where a subsystem tells which windows it has and how each opens. The main menu
// implements it; subsystems register without knowing the menu above them.
class WindowRegistry
{
public:
    using Opener = std::function<void()>;

    virtual ~WindowRegistry() = default;
    virtual void registerWindow(const QString &windowName, Opener opener) = 0;
};
