/*
 * Turns off the drawing of shortcut underlines by answering 0 to that one style hint and passing
 * every other hint to the proxied style.
 */
#include "shell/ui/JoinedCaptionsStyle.h"

int JoinedCaptionsStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                                   QStyleHintReturn *returnData) const
{
    if (hint == SH_UnderlineShortcut)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}
