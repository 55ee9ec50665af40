/*
 * A picture-choosing dialog over PictureChooser, which holds the current folder and the chosen
 * file; the lists only show what the chooser returns. showFolder refills the folder and file
 * lists, clears the preview and brings the drive box in line with the folder. A file made current
 * is loaded into the preview. confirm copies the chooser's result into chosenPath, remembers the
 * folder and accepts. The constructor ends by showing the chooser's starting folder.
 */
#include "family/ui/SelectPic.h"

#include "family/PictureFile.h"
#include "family/ui/PictureBox.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

SelectPic::SelectPic(AppContext context, QWidget *parent)
    : QDialog(parent), m_context(context)
{
    setObjectName(QStringLiteral("SelectPic"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(QStringLiteral("انتصاب تصوير "));

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_drives->addItems(PictureChooser::drives());
    m_drives->setLayoutDirection(Qt::LeftToRight);   // a path reads left to right
    m_folders = new QListWidget(this);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File1"));
    m_folderShown = new QLabel(this);
    m_folderShown->setObjectName(QStringLiteral("FolderShown"));
    m_folderShown->setTextFormat(Qt::PlainText);
    m_preview = new PictureBox(QStringLiteral("Image1"), QSize(180, 220), this);
    auto *ok = new QPushButton(QStringLiteral("تاييد"), this);
    ok->setObjectName(QStringLiteral("OkCmd"));
    ok->setToolTip(QStringLiteral("تاييد"));
    auto *exit = new QPushButton(QStringLiteral("خروج"), this);
    exit->setObjectName(QStringLiteral("ExitCmd"));
    exit->setToolTip(QStringLiteral("خروج"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("درايو"), this), 0, 0);
    grid->addWidget(m_drives, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("فهرست"), this), 2, 0);
    grid->addWidget(m_folders, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("پرونده"), this), 0, 1);
    grid->addWidget(m_files, 1, 1, 3, 1);
    grid->addWidget(m_preview, 0, 2, 4, 1);
    grid->addWidget(m_folderShown, 4, 0, 1, 3);
    grid->addWidget(ok, 5, 1);
    grid->addWidget(exit, 5, 2);

    // activated fires only on the clerk's own choice, so setCurrentIndex in showFolder does not
    // reopen the drive.
    connect(m_drives, &QComboBox::activated, this, [this](int index) { showFolder(m_drives->itemText(index)); });
    connect(m_folders, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) { openFolder(item->text()); });
    // The filter takes Enter before the list does, so Enter on a folder opens it without reaching
    // the dialog.
    m_folders->installEventFilter(this);
    connect(m_files, &QListWidget::itemClicked, this, &SelectPic::fileClicked);
    // Both clicks and keyboard moves in the file list update the preview.
    connect(m_files, &QListWidget::currentRowChanged, this, &SelectPic::fileClicked);
    // a double click on a file chooses it, as the confirm button does
    connect(m_files, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // The item is made current and previewed before confirm reads the chooser's result.
        m_files->setCurrentItem(item);
        fileClicked();
        confirm();
    });
    connect(ok, &QPushButton::clicked, this, &SelectPic::confirm);
    connect(exit, &QPushButton::clicked, this, &SelectPic::reject);
    showFolder(m_chooser.folder());
}

void SelectPic::showFolder(const QString &folder)
{
    m_chooser.setFolder(folder);
    m_folders->clear();
    // A ".." entry is added only where a parent folder exists, so a drive's root has none.
    if (QDir(m_chooser.folder()).cdUp())
        m_folders->addItem(QStringLiteral(".."));
    m_folders->addItems(m_chooser.folders());
    // Signals are blocked while the list is refilled, so clearing and filling it never run
    // fileClicked for a row the clerk did not pick.
    m_files->blockSignals(true);
    m_files->clear();
    m_files->addItems(m_chooser.files());
    m_files->setCurrentRow(-1);
    m_files->blockSignals(false);
    m_preview->setPicture(QImage());
    // a path reads left to right inside the right-to-left window
    m_folderShown->setText(QChar(0x2066) + QDir::toNativeSeparators(m_chooser.folder()) + QChar(0x2069));
    QStringList drives;
    for (int i = 0; i < m_drives->count(); ++i)
        drives << m_drives->itemText(i);
    // The drive box follows the folder shown, using driveOf over the listed drives; a folder on no
    // listed drive leaves the box as it was.
    const int drive = m_drives->findText(PictureChooser::driveOf(m_chooser.folder(), drives));
    if (drive >= 0)
        m_drives->setCurrentIndex(drive);
}

void SelectPic::openFolder(const QString &name)
{
    // ".." is joined like any other name, and the joined path is handed to the chooser.
    showFolder(QDir(m_chooser.folder()).filePath(name));
    // The first row is made current so the keyboard can go on in the new folder.
    if (m_folders->count() > 0)
        m_folders->setCurrentRow(0);
}

bool SelectPic::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_folders && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (QListWidgetItem *item = m_folders->currentItem())
                openFolder(item->text());
            // Enter is consumed even when no folder is current, so it never reaches the dialog's
            // default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void SelectPic::fileClicked()
{
    QListWidgetItem *item = m_files->currentItem();
    // With no current file, as right after a refill, the chooser and the preview are left as they
    // are.
    if (!item)
        return;
    m_chooser.chooseFile(item->text());
    m_preview->setPicture(PictureFile::load(m_chooser.result()));
}

void SelectPic::confirm()
{
    m_chosenPath = m_chooser.result();
    // The folder is remembered only when a picture is confirmed, not when the dialog is left.
    m_chooser.rememberFolder();
    accept();
}
