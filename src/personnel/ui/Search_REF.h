#pragma once

#include "personnel/ui/ConditionWindow.h"

class QComboBox;
class QLineEdit;

// Narrows the reference list: name, family name, staff group.
class Search_REF : public ConditionWindow
{
    Q_OBJECT
public:
    Search_REF(AppContext context, QWidget *parent = nullptr);

protected:
    SearchFilter filter() const override;

private:
    QLineEdit *m_texts[2];
    QComboBox *m_group;
};
