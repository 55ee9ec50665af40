#pragma once

#include <QProxyStyle>

// Draws no access-letter underline: an underline splits a Persian word at its letter and
// breaks the joining. The Alt+letter shortcuts still work; only their drawing goes.
class JoinedCaptionsStyle : public QProxyStyle
{
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};
