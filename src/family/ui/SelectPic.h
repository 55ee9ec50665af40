#pragma once

#include "family/PictureChooser.h"
#include "app/AppContext.h"

#include <QDialog>
#include <QImage>

class QComboBox;
class QLabel;
class PictureBox;
class QListWidget;

// Choosing a picture (any format the program reads): drive, folder, file, with a preview;
// a double click on a file chooses it. After exec(), chosenPath() holds the choice (empty
// when none).
class SelectPic : public QDialog
{
    Q_OBJECT
public:
    SelectPic(AppContext context, QWidget *parent = nullptr);

    void showFolder(const QString &folder);
    // Empty unless a picture was confirmed: ExitCmd and Escape choose none.
    const QString &chosenPath() const { return m_chosenPath; }

protected:
    // Enter on a folder opens it; the window stays.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openFolder(const QString &name);
    void fileClicked();
    void confirm();

    AppContext m_context;
    PictureChooser m_chooser;
    QComboBox *m_drives;
    QListWidget *m_folders;
    QListWidget *m_files;
    QLabel *m_folderShown;
    PictureBox *m_preview;
    QString m_chosenPath;
};
