/*
 * Dialog for the organisation's details: a right-to-left grid with one captioned line edit per
 * DEPARTMENT field, filled from DepartmentDetails::load, then a row with the two logo boxes and a
 * row of OK and Exit buttons. A double click on a logo box is caught by this dialog's event
 * filter, which opens a SelectPic chooser and installs the picture at once. OK gathers the texts
 * and closes only when DepartmentDetails::save succeeds, while Exit rejects without writing.
 */
#include "codetables/ui/Department.h"

#include "family/ui/PictureBox.h"

#include "family/ui/OkExitButtons.h"
#include "family/ui/EnterMovesFocus.h"
#include "family/ui/SelectPic.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One caption per field, in the same order as DepartmentDetails::fieldNames and widths.
const char *const Captions[DepartmentDetails::FieldCount] = {
    "نام مؤسسه:", "نوع فعاليت :", "مدير عامل:", "حسابدار:", "كاربر:", "آدرس:", "شماره بيمه:",
};

PictureBox *pictureBox(QWidget *parent, const char *name)
{
    return new PictureBox(QString::fromLatin1(name), QSize(150, 150), parent);
}

} // namespace

Department::Department(AppContext context, QWidget *parent)
    : QDialog(parent), m_context(context), m_details(context)
{
    setObjectName(QStringLiteral("Department"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("مشخصات مؤسسه"));

    auto *grid = new QGridLayout(this);
    const std::array<QString, DepartmentDetails::FieldCount> values = m_details.load();
    for (int i = 0; i < DepartmentDetails::FieldCount; ++i) {
        auto *edit = new QLineEdit(values[size_t(i)], this);
        edit->setObjectName(DepartmentDetails::fieldNames()[size_t(i)]);
        // Limits typing to the width writeRow keeps, so what the clerk sees is what gets stored.
        edit->setMaxLength(DepartmentDetails::widths()[size_t(i)]);
        m_fields[size_t(i)] = edit;
        grid->addWidget(new QLabel(QString::fromUtf8(Captions[i]), this), i, 0);
        grid->addWidget(edit, i, 1, 1, 3);
    }
    m_letterhead = pictureBox(this, "Image1");
    m_background = pictureBox(this, "Image2");
    // Without the filters, double clicks on the boxes would never reach eventFilter.
    m_letterhead->installEventFilter(this);
    m_background->installEventFilter(this);
    // The logo row is row FieldCount, just below the last field row; the buttons take the row
    // after it across all four columns.
    const int pictures = DepartmentDetails::FieldCount;
    grid->addWidget(new QLabel(QStringLiteral("آرم سربرگ:"), this), pictures, 0);
    grid->addWidget(m_letterhead, pictures, 1);
    grid->addWidget(new QLabel(QStringLiteral("آرم زمينه:"), this), pictures, 2);
    grid->addWidget(m_background, pictures, 3);

    const OkExitButtons buttons = makeOkExitButtons(this);
    QPushButton *ok = buttons.ok, *exit = buttons.exit;
    grid->addLayout(buttons.row, pictures + 1, 0, 1, 4);
    connect(ok, &QPushButton::clicked, this, &Department::save);
    connect(exit, &QPushButton::clicked, this, &Department::reject);

    showLogo(DepartmentDetails::Logo::Background);
    showLogo(DepartmentDetails::Logo::Letterhead);
    new EnterMovesFocus(this);
}

void Department::showLogo(DepartmentDetails::Logo which)
{
    PictureBox *box = which == DepartmentDetails::Logo::Letterhead ? m_letterhead : m_background;
    box->setPicture(m_details.logo(which));
}

void Department::chooseLogo(DepartmentDetails::Logo which)
{
    SelectPic chooser(m_context, this);
    chooser.exec();
    // An empty path, when nothing was chosen, makes replaceLogo return false, and the box keeps
    // its old picture.
    if (m_details.replaceLogo(which, chooser.chosenPath()))
        showLogo(which);
}

void Department::save()
{
    std::array<QString, DepartmentDetails::FieldCount> values;
    for (int i = 0; i < DepartmentDetails::FieldCount; ++i)
        values[size_t(i)] = m_fields[size_t(i)]->text();
    if (!m_details.save(values))
        return; // refused: the window keeps what was typed
    accept();
}

bool Department::eventFilter(QObject *watched, QEvent *event)
{
    // Only double clicks on the two boxes are consumed; every other event goes on to QDialog.
    if (event->type() == QEvent::MouseButtonDblClick && (watched == m_letterhead || watched == m_background)) {
        chooseLogo(watched == m_letterhead ? DepartmentDetails::Logo::Letterhead : DepartmentDetails::Logo::Background);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
