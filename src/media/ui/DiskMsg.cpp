/*
 * Shows the request and the drive folder with confirm and cancel buttons. Each confirm builds a
 * fresh DiskCheck on the folder and asks the virtual suits whether the medium fits; only then does
 * the dialog accept.
 */
#include "media/ui/DiskMsg.h"

#include "media/DiskCheck.h"
#include "family/ui/OkExitButtons.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DiskMsg::DiskMsg(AppContext context, const QString &request, const QString &folder, QWidget *parent)
    : QDialog(parent), m_context(context), m_folder(folder)
{
    setObjectName(QStringLiteral("DiskMsg"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("دريافت ديسك"));

    auto *label = new QLabel(request, this);
    label->setObjectName(QStringLiteral("Label1"));
    auto *place = new QLabel(folder, this);
    place->setObjectName(QStringLiteral("DriveFolder"));
    // The folder path reads left to right inside the right-to-left dialog.
    place->setLayoutDirection(Qt::LeftToRight);

    const OkExitButtons buttons = makeOkExitButtons(this, QStringLiteral("تاييد"), EnterKey::Confirms);
    buttons.exit->setText(QStringLiteral("انصراف"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(place);
    layout->addLayout(buttons.row);

    connect(buttons.ok, &QPushButton::clicked, this, &DiskMsg::confirm);
    connect(buttons.exit, &QPushButton::clicked, this, &QDialog::reject);
}

bool DiskMsg::suits(DiskCheck &check)
{
    // Without an allowOwnSlice call, the empty OwnSlice makes this a plain emptiness check.
    return check.acceptEmpty(m_own);
}

void DiskMsg::confirm()
{
    DiskCheck check(m_context.messages, m_folder);
    if (!suits(check))
        return;
    accept();
}
