#pragma once

#include "codetables/DepartmentDetails.h"

#include <QDialog>
#include <array>

class PictureBox;
class QLabel;
class QLineEdit;

// The organisation's details and its two logos. A logo is replaced at once when chosen;
// the texts only on OkCmd.
class Department : public QDialog
{
    Q_OBJECT
public:
    Department(AppContext context, QWidget *parent = nullptr);

    // A double click on a logo box: choose a picture and install it at once.
    void chooseLogo(DepartmentDetails::Logo which);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();
    void showLogo(DepartmentDetails::Logo which);

    AppContext m_context;
    DepartmentDetails m_details;
    std::array<QLineEdit *, DepartmentDetails::FieldCount> m_fields{};
    PictureBox *m_letterhead;
    PictureBox *m_background;
};
