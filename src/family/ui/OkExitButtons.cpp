/*
 * Builds a window's confirm and exit buttons as its children and lays them out in one row with a
 * trailing stretch.
 */
#include "family/ui/OkExitButtons.h"

#include <QHBoxLayout>
#include <QPushButton>

OkExitButtons makeOkExitButtons(QWidget *window, const QString &okCaption, EnterKey enter)
{
    auto *ok = new QPushButton(okCaption, window);
    ok->setObjectName(QStringLiteral("OkCmd"));
    ok->setAutoDefault(false);
    // With auto-default off, a focused button never becomes the default, so Enter confirms only
    // when asked.
    ok->setDefault(enter == EnterKey::Confirms);
    auto *exit = new QPushButton(QStringLiteral("خروج"), window);
    exit->setObjectName(QStringLiteral("ExitCmd"));
    exit->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addWidget(ok);
    row->addWidget(exit);
    row->addStretch();
    return {ok, exit, row};
}
