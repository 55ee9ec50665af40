#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>
#include <cstdint>

// Persian text for the insurance organisation's DOS programs: Windows-1256 letters mapped
// to the Iran System code page, in visual (reversed) order, without contextual shaping.
class TAVIL_WINTODOS
{
public:
    TAVIL_WINTODOS();

    // Trimmed, reversed, each character as its Windows-1256 code (63 "?" when it has none)
    // mapped through the code table: one byte per character.
    QByteArray WinToDos(const QString &text) const;

    // The DOS code written for a Windows-1256 code.
    uint16_t codeFor(uint8_t windowsCode) const { return m_table[windowsCode]; }
    // The Windows-1256 code of a character, 63 when the code page does not hold it.
    uint8_t windowsCodeOf(QChar c) const;

private:
    std::array<uint16_t, 256> m_table{};
    QHash<char16_t, uint8_t> m_windows1256;
};
