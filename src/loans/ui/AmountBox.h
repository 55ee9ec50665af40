#pragma once

#include <QLineEdit>

// An amount box of the loan windows: only the keys of the numeric key filter, and "." (or the
// Persian decimal mark) types three zeros, so a clerk keys 12 thousand as "12.".
class AmountBox : public QLineEdit
{
    Q_OBJECT
public:
    AmountBox(const QString &objectName, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
