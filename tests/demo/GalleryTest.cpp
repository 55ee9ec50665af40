#include "RecordedWindows.h"

#include "shell/ui/WindowCatalog.h"
#include "support/TestDataFolder.h"

#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The gallery program draws every registered window, and the extra states, into PNG files.
class GalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsEveryRegisteredWindow()
    {
        TestDataFolder folder;
        QVERIFY(folder.ok());
        RecordedWindows recorded;
        WindowCatalog::registerAll(recorded, folder.context(), nullptr);
        QStringList expected{QStringLiteral("Dolvira"), QStringLiteral("EmployeeDTL"), QStringLiteral("StaffGroupDtlInfo"),
                             QStringLiteral("MessageFrm"), QStringLiteral("YesNoFrm"), QStringLiteral("VamDetail"),
                             QStringLiteral("VamDTL"), QStringLiteral("VamCode"), QStringLiteral("DiskBankMelli"),
                             QStringLiteral("DiskBankMelli_Siba"), QStringLiteral("DiskBankMellat"), QStringLiteral("DiskBankTejarat"),
                             QStringLiteral("DiskBankBM")};
        for (const auto &window : recorded.windows)
            expected << window.first;
        QVERIFY(recorded.windows.size() >= 10);

        QTemporaryDir out;
        QProcess gallery;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        gallery.setProcessEnvironment(environment);
        gallery.start(QStringLiteral(GALLERY_PROGRAM), {out.path()});
        QVERIFY(gallery.waitForFinished(120000));
        QVERIFY2(gallery.exitStatus() == QProcess::NormalExit && gallery.exitCode() == 0, gallery.readAllStandardError().constData());

        for (const QString &name : expected) {
            QImageReader picture(out.filePath(name + QStringLiteral(".png")));
            const QSize size = picture.size();
            QVERIFY2(picture.canRead(), qPrintable(name));
            QVERIFY2(size.width() >= 100 && size.height() >= 80, qPrintable(name));
        }
    }

    void refusesAWrongCommandLine()
    {
        QProcess gallery;
        gallery.start(QStringLiteral(GALLERY_PROGRAM), {});
        QVERIFY(gallery.waitForFinished(30000));
        QCOMPARE(gallery.exitCode(), 64);
    }
};

int runGalleryTest(int argc, char **argv)
{
    GalleryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GalleryTest.moc"
