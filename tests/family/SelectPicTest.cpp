// The picture chooser as the clerk drives it: folders opened with Enter, the folder and
// drive shown, the preview in proportion.
#include "family/PictureChooser.h"
#include "family/ui/SelectPic.h"
#include "support/TestDataFolder.h"
#include "support/WindowSteps.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

using namespace WindowSteps;

class SelectPicTest : public QObject
{
    Q_OBJECT

private slots:
    void enterOpensFolderAndWindowStays()
    {
        TestDataFolder folder;
        const QString top = folder.root() + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(top + QStringLiteral("/inner")));
        QImage(8, 8, QImage::Format_RGB32).save(top + QStringLiteral("/inner/a.jpg"), "JPG");

        SelectPic window(folder.context());
        window.show();
        window.showFolder(top);
        QVERIFY(child<QLabel>(window, "FolderShown")->text().contains(QDir::toNativeSeparators(top)));

        auto *folders = child<QListWidget>(window, "Dir1");
        const QList<QListWidgetItem *> inner = folders->findItems(QStringLiteral("inner"), Qt::MatchExactly);
        QCOMPARE(inner.size(), 1);
        folders->setCurrentItem(inner.first());
        folders->setFocus();
        QTest::keyClick(folders, Qt::Key_Return);

        QVERIFY(window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected)); // not closed by Enter
        QVERIFY(child<QLabel>(window, "FolderShown")->text().contains(QStringLiteral("inner")));
        QCOMPARE(child<QListWidget>(window, "File1")->count(), 1);
        QVERIFY(folder.state.SelectedPicturePath.isEmpty());
    }

    void driveOf_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("drive");
        QTest::newRow("home beats root") << QStringLiteral("/home/a/pics") << QStringLiteral("/home/a");
        QTest::newRow("drive itself") << QStringLiteral("/media/usb") << QStringLiteral("/media/usb");
        QTest::newRow("name prefix is no parent") << QStringLiteral("/home/ab") << QStringLiteral("/");
        QTest::newRow("elsewhere on root") << QStringLiteral("/tmp") << QStringLiteral("/");
    }

    void driveOf()
    {
        QFETCH(QString, folder);
        QFETCH(QString, drive);
        const QStringList drives{QStringLiteral("/"), QStringLiteral("/home/a"), QStringLiteral("/media/usb")};
        QCOMPARE(PictureChooser::driveOf(folder, drives), drive);
    }

    void driveBoxAgreesWithFolder()
    {
        TestDataFolder folder;
        SelectPic window(folder.context());
        auto *drives = child<QComboBox>(window, "Drive1");
        QStringList all;
        for (int i = 0; i < drives->count(); ++i)
            all << drives->itemText(i);
        // the window opens on the home folder, so the box names the home folder's drive
        QCOMPARE(drives->currentText(), PictureChooser::driveOf(QDir::homePath(), all));
        window.showFolder(QDir::rootPath());
        QCOMPARE(drives->currentText(), PictureChooser::driveOf(QDir::rootPath(), all));
    }

    void previewKeepsProportions()
    {
        TestDataFolder folder;
        const QString pictures = folder.root() + QStringLiteral("/wide");
        QVERIFY(QDir().mkpath(pictures));
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        QVERIFY(wide.save(pictures + QStringLiteral("/w.jpg"), "JPG"));

        SelectPic window(folder.context());
        window.showFolder(pictures);
        child<QListWidget>(window, "File1")->setCurrentRow(0);
        const QPixmap shown = child<QLabel>(window, "Image1")->pixmap();
        QVERIFY(!shown.isNull());
        QVERIFY(qAbs(double(shown.width()) / shown.height() - 4.0) < 0.1);
        QVERIFY(shown.width() <= child<QLabel>(window, "Image1")->width());
    }
};

int runSelectPicTest(int argc, char **argv)
{
    SelectPicTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "SelectPicTest.moc"
