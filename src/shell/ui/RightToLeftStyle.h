#pragma once

#include <QProxyStyle>

// Persian windows drawn right:
// - no access-letter underline: an underline splits a Persian word at its letter and
//   breaks the joining (the Alt+letter shortcuts still work; only their drawing goes);
// - a box of a right-to-left window keeps its text at the right whatever the text:
//   by default a box aligns codes, numbers and dates (left-to-right text) to the left;
// - a push button that has the focus, or that Enter presses, carries a frame in the
//   highlight colour: the base style marks either too faintly to be seen.
class RightToLeftStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void polish(QWidget *widget) override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    using QProxyStyle::polish;
};
