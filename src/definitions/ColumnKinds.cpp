/*
 * Builds the three column kinds, each once, as function-local statics made by one shared helper.
 * Each accessor returns a reference that lasts for the rest of the program. The kinds cover
 * positions 1..5, 6..100 and 101..190. They share the new-code dialog's caption, label,
 * five-character limit and focus colours, and differ in window, messages and the TitleList grid
 * and buttons they name. ColumnTitles and ColumnTitleNewCode read these values to test room, list
 * rows and place a new code.
 */
#include "definitions/ColumnKinds.h"

namespace ColumnKinds {

namespace {

ColumnKind kind(int first, int last, bool placedAtCode, const QString &window, const QString &fullText, const QString &rangeText,
                const QString &grid, const QString &gridLabel, const QString &newButton, const QString &newToolTip,
                const QString &correctButton)
{
    ColumnKind k;
    k.first = first;
    k.last = last;
    // The room position is always the kind's last position, so a kind counts as full only once
    // that position is active; for earnings that is position 100.
    k.roomPosition = last;
    k.placedAtCode = placedAtCode;
    k.fullText = fullText;
    k.rangeText = rangeText;
    k.codeDialog.window = window;
    k.codeDialog.caption = QStringLiteral("تخصيص كد عنوان جديد");
    k.codeDialog.label = QStringLiteral("كد عنوان جديد:");
    // Up to five characters may be typed; ColumnTitleNewCode's range check then narrows the code
    // to first..last.
    k.codeDialog.maxLength = 5;
    k.codeDialog.focusColours = true;
    k.grid = grid;
    k.gridLabel = gridLabel;
    k.newButton = newButton;
    k.newToolTip = newToolTip;
    k.correctButton = correctButton;
    return k;
}

} // namespace

const ColumnKind &variables()
{
    // Variables are not placed at their code: a new variable takes the first free position of 1..5
    // and keeps the typed code.
    static const ColumnKind k = kind(1, 5, false, QStringLiteral("TitleVarCode"),
                                     QStringLiteral("حد اكثر تعداد متغيرها پنج است"),
                                     QStringLiteral("كد عنوان متغير بايد بين اعداد 1 الي 5 باشد !!"),
                                     QStringLiteral("MSFG1"), QStringLiteral("  ليست متغير ها ------------------------------"),
                                     QStringLiteral("NewCmd"), QStringLiteral("متغير جديد"), QStringLiteral("CorrectCmd"));
    return k;
}

const ColumnKind &earnings()
{
    // Earnings sit at the position equal to their code, so a code of 42 opens position 42.
    static const ColumnKind k = kind(6, 100, true, QStringLiteral("TitleIncCode"),
                                     QStringLiteral("حد اكثر تعداد سر ستونهاي حقوق ومزايا نود و پنج است"),
                                     QStringLiteral("كد عنوان حقوق و مزايا بايد بين اعداد 6 الي 100 باشد !!"),
                                     QStringLiteral("MSFG2"), QStringLiteral("  ليست عناوين حقوق و مزايا ---------"),
                                     QStringLiteral("Command4"), QStringLiteral("عنوان حقوق و مزاياي جديد"), QStringLiteral("Command5"));
    return k;
}

const ColumnKind &deductions()
{
    // rows() gives 90 for 101..190, and each deduction code is also its position.
    static const ColumnKind k = kind(101, 190, true, QStringLiteral("TitleDecCode"),
                                     QStringLiteral("حد اكثر تعداد سر ستونهاي كسورات چهل است"),
                                     QStringLiteral("كد عنوان كسورات بايد  بين اعداد 101 و 190 باشد !!"),
                                     QStringLiteral("MSFG3"), QStringLiteral("  ليست عناوين كسورات -----------------------"),
                                     QStringLiteral("Command3"), QStringLiteral("عنوان كسور جديد"), QStringLiteral("Command2"));
    return k;
}

} // namespace ColumnKinds
