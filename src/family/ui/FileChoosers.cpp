#include "family/ui/FileChoosers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>

namespace FileChoosers {

namespace {

// Wide enough for the tool row, the file list and whole command captions, and never off the screen.
void fitToScreen(QFileDialog &dialog)
{
    QSize size(880, 540);
    if (const QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() - QSize(40, 60));
    dialog.resize(size);
}

void pathsLeftToRight(QFileDialog &dialog)
{
    for (const char *name : {"lookInCombo", "fileNameEdit"})
        if (auto *box = dialog.findChild<QWidget *>(QString::fromLatin1(name)))
            box->setLayoutDirection(Qt::LeftToRight);
    // the program's style aligned the name box to the right when it was made
    if (auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
}

// Beside an icon, a right-to-left caption was drawn from the button's very edge ("ذخيره" cut
// at its first letter): the commands are words alone, as on the program's other buttons.
void captionsAlone(QFileDialog &dialog)
{
    if (auto *buttons = dialog.findChild<QDialogButtonBox *>())
        for (QPushButton *button : buttons->findChildren<QPushButton *>())
            button->setIcon(QIcon());
}

QString chosen(QFileDialog &dialog)
{
    // Qt's own dialog, in the program's Persian; choosing it makes its boxes now, so they can be set
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    fitToScreen(dialog);
    pathsLeftToRight(dialog);
    captionsAlone(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

} // namespace

QString saveFile(QWidget *parent, const QString &caption, const QString &filter)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return chosen(dialog);
}

QString folder(QWidget *parent, const QString &caption, const QString &start)
{
    QFileDialog dialog(parent, caption, start.isEmpty() ? QDir::homePath() : start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return chosen(dialog);
}

} // namespace FileChoosers
