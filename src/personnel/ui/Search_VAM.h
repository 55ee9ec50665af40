#pragma once

#include "personnel/ui/ConditionWindow.h"

class QComboBox;
class QLineEdit;

// Narrows the loan and savings list: names, loan and remainder ranges, type.
class Search_VAM : public ConditionWindow
{
    Q_OBJECT
public:
    Search_VAM(AppContext context, QWidget *parent = nullptr);

protected:
    SearchFilter filter() const override;

private:
    QLineEdit *m_texts[6];
    QComboBox *m_type;
};
