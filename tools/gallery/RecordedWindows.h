#pragma once

#include "app/WindowRegistry.h"

#include <QString>
#include <utility>
#include <vector>

// The windows registered, in the order they were, with how each opens.
class RecordedWindows : public WindowRegistry
{
public:
    void registerWindow(const QString &windowName, Opener opener) override
    {
        windows.emplace_back(windowName, std::move(opener));
    }

    std::vector<std::pair<QString, Opener>> windows;
};
