/*
 * A dialog that edits one employee's base-variable defaults. It shows the code, the names and the
 * photograph read-only above one labelled box per entry of BaseVariableDefaults::boxes(). On OK it
 * hands the typed texts back to the same defaults object, in box order. The dialog closes only
 * when that save reports success.
 */
#include "payroll/ui/BaseVarPerson.h"

#include "family/PictureFile.h"
#include "family/ui/BoxWidth.h"
#include "family/ui/EnterMovesFocus.h"
#include "family/ui/FocusColours.h"
#include "family/ui/OkExitButtons.h"
#include "storage/DataLink.h"
#include "storage/DataPaths.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box is read-only and takes no focus, so focus movement passes over it to the editable boxes.
QLineEdit *shownValue(QWidget *parent, const char *name, const QString &text)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setMinimumWidth(BoxWidth::forLength(box, 24));   // a full name is read whole
    return box;
}

} // namespace

BaseVarPerson::BaseVarPerson(AppContext context, int32_t employeeCode, QWidget *parent)
    : QDialog(parent), m_defaults(context, employeeCode)
{
    setObjectName(QStringLiteral("BaseVarPerson"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("پيش فرض متغيرهاي پايه"));

    auto *identity = new QFormLayout;
    identity->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    identity->addRow(QStringLiteral("كد كارمند:"), shownValue(this, "CodeText", QString::number(m_defaults.code())));
    identity->addRow(QStringLiteral("نام:"), shownValue(this, "NameText", m_defaults.name()));
    identity->addRow(QStringLiteral("نام خانوادگي:"), shownValue(this, "FamilyText", m_defaults.familyName()));
    auto *photo = new QLabel(this);
    photo->setObjectName(QStringLiteral("FPic"));
    photo->setFixedSize(90, 110);
    photo->setScaledContents(true);
    photo->setFrameShape(QFrame::Box);
    // a missing or unreadable photograph leaves the frame empty
    if (const QImage picture = PictureFile::load(context.data.paths().employeePicture(uint32_t(employeeCode))); !picture.isNull())
        photo->setPixmap(QPixmap::fromImage(picture));
    auto *top = new QHBoxLayout;
    top->setSpacing(16);
    top->addLayout(identity, 1);
    top->addWidget(photo);

    auto *values = new QFormLayout;
    // MaxBoxes label/box pairs are always made and named. Only the first boxes().size() are shown
    // and laid out; for example, with three defaults, pairs 3 and up are hidden.
    for (int i = 0; i < BaseVariableDefaults::MaxBoxes; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Label4(%1)").arg(i));
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        box->setMaxLength(12);
        box->setMinimumWidth(BoxWidth::forLength(box, 16));
        if (i < int(m_defaults.boxes().size())) {
            label->setText(m_defaults.boxes()[size_t(i)].name);
            box->setText(m_defaults.boxes()[size_t(i)].value);
            // Only shown boxes enter m_boxes, in the order of boxes(). save therefore passes one
            // text per default, in the same order.
            m_boxes << box;
            values->addRow(label, box);
        } else {
            label->hide();
            box->hide();
        }
    }

    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("ثبت اطلاعات"));
    buttons.ok->setToolTip(QStringLiteral("ثبت اطلاعات"));
    buttons.exit->setToolTip(QStringLiteral("خروج"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addLayout(values);
    layout->addLayout(buttons.row);

    connect(buttons.ok, &QPushButton::clicked, this, &BaseVarPerson::save);
    connect(buttons.exit, &QPushButton::clicked, this, &BaseVarPerson::reject);
    new EnterMovesFocus(this);
    FocusColours::apply(this);
    EnterMovesFocus::startAtFirstBox(this);
}

void BaseVarPerson::save()
{
    QStringList typed;
    for (QLineEdit *box : m_boxes)
        typed << box->text();
    // On a failed save the dialog stays open with the typed values.
    if (m_defaults.save(typed))
        accept();
}
