// The picture chooser as the clerk drives it: folders opened with Enter, the folder and
// drive shown, the preview in proportion, every picture format listed, a double click that
// chooses, the last folder used offered again; and how a chosen picture is installed.
#include "family/PictureChooser.h"
#include "family/PictureFile.h"
#include "family/ui/SelectPic.h"
#include "support/FaultInjection.h"
#include "support/TestDataFolder.h"
#include "support/TestRegistry.h"
#include "support/WindowSteps.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QtTest>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file equals only an empty one.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A 24×16 picture in one colour. installedPictureIsAJpeg compares the stored size with this one,
// and the pixel (20, 12) it reads lies inside it.
QImage filled(QColor colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(24, 16, format);
    picture.fill(colour);
    return picture;
}

} // namespace

using namespace WindowSteps;

class SelectPicTest : public QObject
{
    Q_OBJECT

private slots:
    // each test starts with nothing remembered (the settings are this run's own: TestRegistry::runAll)
    void init() { QSettings(QStringLiteral("Dolvira"), QStringLiteral("Dolvira")).clear(); }

    void enterOpensFolderAndWindowStays()
    {
        TestDataFolder folder;
        const QString top = folder.root() + QStringLiteral("/pictures");
        QVERIFY(QDir().mkpath(top + QStringLiteral("/inner")));
        // Exactly one picture goes in the inner folder, so after Enter the file list must hold one
        // entry.
        QImage(8, 8, QImage::Format_RGB32).save(top + QStringLiteral("/inner/a.jpg"), "JPG");

        SelectPic window(folder.context());
        window.show();
        window.showFolder(top);
        // The label shows the path with the platform's separators, so the comparison converts the
        // path the same way.
        QVERIFY(child<QLabel>(window, "FolderShown")->text().contains(QDir::toNativeSeparators(top)));

        auto *folders = child<QListWidget>(window, "Dir1");
        const QList<QListWidgetItem *> inner = folders->findItems(QStringLiteral("inner"), Qt::MatchExactly);
        QCOMPARE(inner.size(), 1);
        folders->setCurrentItem(inner.first());
        folders->setFocus();
        // Return goes to the focused folder list with "inner" current. The checks below show it
        // opened that folder and did not accept the dialog.
        QTest::keyClick(folders, Qt::Key_Return);

        QVERIFY(window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Rejected)); // not closed by Enter
        QVERIFY(child<QLabel>(window, "FolderShown")->text().contains(QStringLiteral("inner")));
        QCOMPARE(child<QListWidget>(window, "File1")->count(), 1);
        // Opening a folder chooses no picture.
        QVERIFY(window.chosenPath().isEmpty());
    }

    // The drive is the longest listed path that is the folder itself or one of its parents.
    // "/home/ab" only shares a name prefix with "/home/a", so it falls to "/".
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
        // Three drives, one nested in another, so the longest match must win over "/".
        const QStringList drives{QStringLiteral("/"), QStringLiteral("/home/a"), QStringLiteral("/media/usb")};
        QCOMPARE(PictureChooser::driveOf(folder, drives), drive);
    }

    void driveBoxAgreesWithFolder()
    {
        TestDataFolder folder;
        SelectPic window(folder.context());
        auto *drives = child<QComboBox>(window, "Drive1");
        // The box's own entries are the drives passed to driveOf, so both sides judge from the
        // same list.
        QStringList all;
        for (int i = 0; i < drives->count(); ++i)
            all << drives->itemText(i);
        // the window opens on the home folder, so the box names the home folder's drive
        QCOMPARE(drives->currentText(), PictureChooser::driveOf(QDir::homePath(), all));
        window.showFolder(QDir::rootPath());
        QCOMPARE(drives->currentText(), PictureChooser::driveOf(QDir::rootPath(), all));
    }

    // Every format the program reads is offered, in any letter case; other files are not.
    void listsEveryPictureFormat()
    {
        TestDataFolder folder;
        const QString pictures = folder.root() + QStringLiteral("/formats");
        QVERIFY(QDir().mkpath(pictures));
        // Extensions in mixed letter case. d.JPEG is written in the JPG format under the longer
        // extension.
        QVERIFY(filled(Qt::red).save(pictures + QStringLiteral("/a.jpg"), "JPG"));
        QVERIFY(filled(Qt::red).save(pictures + QStringLiteral("/b.PNG"), "PNG"));
        QVERIFY(filled(Qt::red).save(pictures + QStringLiteral("/c.bmp"), "BMP"));
        QVERIFY(filled(Qt::red).save(pictures + QStringLiteral("/d.JPEG"), "JPG"));
        // A text file that must not appear among the pictures.
        QFile notes(pictures + QStringLiteral("/e.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("no picture") > 0);
        notes.close();
        PictureChooser chooser;
        chooser.setFolder(pictures);
        // The list holds the four pictures in name order and leaves out e.txt.
        QCOMPARE(chooser.files(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.PNG"), QStringLiteral("c.bmp"),
                                               QStringLiteral("d.JPEG")}));
        // Every format Qt can read on this machine must have a lowercase "*.ext" filter. A missing
        // one is named in the failure message.
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            QVERIFY2(PictureChooser::nameFilters().contains(QStringLiteral("*.") + QString::fromLatin1(format).toLower()), format.constData());
    }

    // A double click on a file chooses it and closes the window; the next chooser opens on
    // that folder, and on the home folder again once the folder is gone.
    void doubleClickChoosesAndTheFolderIsOfferedAgain()
    {
        TestDataFolder folder;
        const QString pictures = folder.root() + QStringLiteral("/camera");
        QVERIFY(QDir().mkpath(pictures));
        QVERIFY(filled(Qt::green).save(pictures + QStringLiteral("/face.png"), "PNG"));
        {
            SelectPic window(folder.context());
            // init cleared the settings, so nothing is remembered yet and the chooser starts at
            // home.
            QCOMPARE(PictureChooser::startFolder(), QDir::homePath());
            QVERIFY(child<QLabel>(window, "FolderShown")->text().contains(QDir::toNativeSeparators(QDir::homePath())));
            window.show();
            window.showFolder(pictures);
            auto *files = child<QListWidget>(window, "File1");
            QCOMPARE(files->count(), 1);
            QListWidgetItem *face = files->item(0);
            const QPoint at = files->visualItemRect(face).center();
            // A single click comes before the double click, as a real double click begins with
            // one; the item is under the cursor when the double click arrives.
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, at);
            // The double click both chooses the file and closes the window as accepted.
            QVERIFY(!window.isVisible());
            QCOMPARE(window.result(), int(QDialog::Accepted));
            QCOMPARE(window.chosenPath(), pictures + QStringLiteral("/face.png"));
        }
        {
            SelectPic window(folder.context());
            // The second window opens on the folder the first one chose from.
            QVERIFY(child<QLabel>(window, "FolderShown")->text().contains(QDir::toNativeSeparators(pictures)));
            QCOMPARE(child<QListWidget>(window, "File1")->count(), 1);
            // leaving without a choice keeps what was remembered
            window.reject();
        }
        // reject kept the remembered folder. Once that folder is deleted, startFolder falls back
        // to home.
        QCOMPARE(PictureChooser::startFolder(), pictures);
        QVERIFY(QDir(pictures).removeRecursively());
        QCOMPARE(PictureChooser::startFolder(), QDir::homePath());
    }

    // The photograph files are named .JPG: a JPEG goes in byte for byte, a picture of another
    // format is stored as a JPEG of the same picture.
    void installedPictureIsAJpeg_data()
    {
        // A row name with "-alpha" asks for a transparent source. The part before the dash is the
        // save format.
        QTest::addColumn<QString>("format");
        QTest::newRow("jpeg") << QStringLiteral("JPG");
        QTest::newRow("png") << QStringLiteral("PNG");
        QTest::newRow("png with transparency") << QStringLiteral("PNG-alpha");
        QTest::newRow("bmp") << QStringLiteral("BMP");
    }
    void installedPictureIsAJpeg()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const bool alpha = format.endsWith(QStringLiteral("-alpha"));
        const QString saveAs = format.section(u'-', 0, 0);
        const QString source = dir.filePath(QStringLiteral("chosen.") + saveAs.toLower());
        // A transparent ARGB picture with one blue pixel at (2, 2), or an opaque green one.
        QImage picture = alpha ? filled(Qt::transparent, QImage::Format_ARGB32) : filled(QColor(0, 200, 0));
        if (alpha)
            picture.setPixelColor(2, 2, QColor(0, 0, 255));
        QVERIFY(picture.save(source, saveAs.toLatin1().constData()));
        // PICTURE does not exist in the fresh temporary folder, so install succeeds only if it
        // makes that folder.
        const QString target = dir.filePath(QStringLiteral("PICTURE/7.JPG"));
        QVERIFY(PictureFile::install(source, target));
        QImageReader reader(target);
        // The format comes from the bytes, not from the .JPG name, so a PNG merely renamed would
        // be caught.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage stored = reader.read();
        QCOMPARE(stored.size(), picture.size());
        // Only a JPEG source must arrive unchanged. The other formats are re-encoded.
        if (saveAs == QStringLiteral("JPG"))
            QCOMPARE(bytesOf(target), bytesOf(source));
        // a transparent part lies on white
        const QColor corner = stored.pixelColor(20, 12);
        if (alpha)
            QVERIFY(corner.red() > 240 && corner.green() > 240 && corner.blue() > 240);
        else
            QVERIFY(corner.green() > 180 && corner.red() < 40);
    }

    // A write that fails at any step leaves the earlier photograph whole.
    void failedInstallKeepsTheEarlierPicture()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("new.png"));
        QVERIFY(filled(Qt::blue).save(source, "PNG"));
        const QString target = dir.filePath(QStringLiteral("7.JPG"));
        QVERIFY(filled(Qt::red).save(target, "JPG"));
        const QByteArray before = bytesOf(target);
        int failures = 0;
        // Step n makes the n-th file operation fail. Once a step is past the last operation
        // install makes, nothing is hit: that run was undisturbed, must succeed, and ends the
        // loop.
        for (int step = 1;; ++step) {
            FaultInjection::failAt(step);
            const bool installed = PictureFile::install(source, target);
            const bool hit = FaultInjection::hit();
            FaultInjection::disarm();
            if (!hit) {
                QVERIFY(installed);
                break;
            }
            QVERIFY2(!installed, qPrintable(FaultInjection::hitWhere()));
            QCOMPARE(bytesOf(target), before);
            // Only new.png and 7.JPG may remain; a third file would be something a failed install
            // left behind.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);   // no leftover
            ++failures;
        }
        // Install must make at least one file operation, or the loop tested nothing.
        QVERIFY(failures > 0);
        // The undisturbed last run replaced the red picture with the blue one.
        QVERIFY(QImage(target).pixelColor(4, 4).blue() > 200);
    }

    void previewKeepsProportions()
    {
        TestDataFolder folder;
        const QString pictures = folder.root() + QStringLiteral("/wide");
        QVERIFY(QDir().mkpath(pictures));
        // A picture four times as wide as it is high.
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        QVERIFY(wide.save(pictures + QStringLiteral("/w.jpg"), "JPG"));

        SelectPic window(folder.context());
        window.showFolder(pictures);
        // Selecting the only file shows its preview.
        child<QListWidget>(window, "File1")->setCurrentRow(0);
        const QPixmap shown = child<QLabel>(window, "Image1")->pixmap();
        QVERIFY(!shown.isNull());
        // The preview keeps the 400:100 ratio within 0.1 and fits the label's width.
        QVERIFY(qAbs(double(shown.width()) / shown.height() - 4.0) < 0.1);
        QVERIFY(shown.width() <= child<QLabel>(window, "Image1")->width());
    }
};

DOLVIRA_TEST_CLASS(SelectPicTest)

#include "SelectPicTest.moc"
