#pragma once

#include <array>
#include <cstddef>

// The hover rule of the main window's picture buttons: at most one shows its highlighted
// picture; moving onto another button moves the highlight, moving onto the bare window
// clears it.
class HoverHighlighter
{
public:
    static constexpr int ButtonCount = 6;

    // The mouse moved over button index; true when pictures changed.
    bool mouseOverButton(int index);
    // The mouse moved over the window outside every button; true when pictures changed.
    bool mouseOverWindow();

    bool isHighlighted(int index) const { return m_highlighted[std::size_t(index)]; }
    bool hoverActive() const { return m_hoverActive; }

private:
    void resetAll();

    std::array<bool, ButtonCount> m_highlighted{};
    bool m_hoverActive = false;
};
