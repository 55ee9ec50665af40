#pragma once

#include "family/ui/CodeListWindow.h"

// A list window that opens the member's own new-code dialog and detail window classes.
template <class CodeDialog, class DetailWindow>
class CodeListWindowOf : public CodeListWindow
{
public:
    using CodeListWindow::CodeListWindow;

protected:
    std::optional<int64_t> runNewCode() override
    {
        CodeDialog dialog(context(), this);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.acceptedKey();
    }

    bool runDetail(int64_t key) override
    {
        DetailWindow window(context(), key, this);
        return window.exec() == QDialog::Accepted;
    }
};
