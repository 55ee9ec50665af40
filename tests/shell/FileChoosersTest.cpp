/*
 * Tests the program's file and folder choosers by taking over the file dialog they open. For both
 * a file to save and a folder, it checks that the path boxes lay out left to right, that the name
 * box aligns left, that the dialog's size fits the screen and that visible buttons get their full
 * width and no icon. It then picks an answer and checks that the chooser returns the same path.
 */
#include "family/ui/FileChoosers.h"
#include "support/ModalDriver.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The file and folder choosers: paths read left to right in the mirrored dialog, the dialog
// fits the screen and its command captions are whole, and what the clerk picked comes back.
class FileChoosersTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row is one chooser: true runs saveFile, false runs folder.
    void choosersShowPathsWholeAndReturnTheChoice_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::newRow("file to write") << true;
        QTest::newRow("folder") << false;
    }

    void choosersShowPathsWholeAndReturnTheChoice()
    {
        QFETCH(bool, saving);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A file inside the temporary folder for saving; the folder itself when choosing a folder.
        const QString answer = saving ? dir.filePath(QStringLiteral("report.pdf")) : dir.path();
        // the program's look (right to left, its style) is applied to this test program
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QWidget parent;
        bool seen = false;
        // Clears any failure recorded earlier, so the check after the chooser returns covers only
        // this dialog.
        ModalDriver::resetFailure();
        ModalDriver::onNextModal([&](QWidget *window) {
            auto *dialog = qobject_cast<QFileDialog *>(window);
            QVERIFY(dialog);
            seen = true;
            for (const char *name : {"lookInCombo", "fileNameEdit"}) {
                auto *box = dialog->findChild<QWidget *>(QString::fromLatin1(name));
                QVERIFY2(box, name);
                QCOMPARE(box->layoutDirection(), Qt::LeftToRight);
            }
            const Qt::Alignment name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->alignment();
            // The alignment is resolved for left to right, so a leading alignment counts as left.
            // On failure the raw flags are printed in hexadecimal.
            QVERIFY2(QStyle::visualAlignment(Qt::LeftToRight, name) & Qt::AlignLeft, qPrintable(QString::number(int(name), 16)));
            const QSize screen = dialog->screen()->availableSize();
            // The width must be at least 800 or the screen width minus 40, whichever is smaller: a
            // 1024-pixel screen needs 800, and a 700-pixel screen needs 660.
            QVERIFY2(dialog->width() >= qMin(800, screen.width() - 40), qPrintable(QString::number(dialog->width())));
            QVERIFY(dialog->width() <= screen.width() && dialog->height() <= screen.height());
            // every command's caption has the room it asks for
            for (QPushButton *button : dialog->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>())
                if (button->isVisible()) {
                    QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
                    QVERIFY2(button->icon().isNull(), qPrintable(button->text()));
                }
            dialog->selectFile(answer);
            // accept is called through QDialog, and the call is virtual, so the file dialog's own
            // accept runs and records the selection.
            static_cast<QDialog *>(dialog)->accept();
        });
        const QString chosen = saving ? FileChoosers::saveFile(&parent, QStringLiteral("ذخيره"), QStringLiteral("PDF (*.pdf)"))
                                      : FileChoosers::folder(&parent, QStringLiteral("فهرست"), dir.path());
        QVERIFY(!ModalDriver::failed());
        QVERIFY(seen);
        // Both paths are made absolute before comparing, so differences in how they are written do
        // not cause a mismatch.
        QCOMPARE(QDir(chosen).absolutePath(), QDir(answer).absolutePath());
    }
};

DOLVIRA_TEST_CLASS(FileChoosersTest)

#include "FileChoosersTest.moc"
