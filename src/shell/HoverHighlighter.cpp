/*
 * Keeps at most one button lit and reports only real changes, so the caller repaints just when a
 * picture changes.
 */
#include "shell/HoverHighlighter.h"

bool HoverHighlighter::mouseOverButton(int index)
{
    // Re-entering the already lit button, or an index outside 0..ButtonCount-1, changes nothing.
    if (index < 0 || index >= ButtonCount || m_highlighted[std::size_t(index)])
        return false;
    resetAll();
    m_highlighted[std::size_t(index)] = true;
    m_hoverActive = true;
    return true;
}

bool HoverHighlighter::mouseOverWindow()
{
    if (!m_hoverActive)
        return false;
    resetAll();
    m_hoverActive = false;
    return true;
}

void HoverHighlighter::resetAll()
{
    m_highlighted.fill(false);
}
