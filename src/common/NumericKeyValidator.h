#pragma once

#include <QValidator>

// Lets into a box only what the numeric key filter passes (digits of any script the clerk
// types), so a pasted text cannot bring in what a key could not.
class NumericKeyValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override;
};
