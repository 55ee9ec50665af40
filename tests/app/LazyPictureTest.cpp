#include "app/LazyPicture.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

// The letterhead and background are read when a printout first needs them, from the file as it
// then is, once; a picture set by hand stands until the folder is named again.
class LazyPictureTest : public QObject
{
    Q_OBJECT
private:
    static void write(const QString &path, QColor colour, int width)
    {
        QImage picture(width, 10, QImage::Format_RGB32);
        picture.fill(colour);
        QVERIFY(picture.save(path, "PNG"));
    }

private slots:
    void readOnFirstUseThenKept()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("HEAD.JPG"));
        LazyPicture picture;
        QVERIFY(picture.image().isNull()); // nothing named: empty

        picture.readOnDemand(path);
        write(path, Qt::blue, 20); // written after start-up named it
        QCOMPARE(picture.image().width(), 20);
        write(path, Qt::red, 30);
        QCOMPARE(picture.image().width(), 20); // read once

        QImage chosen(40, 10, QImage::Format_RGB32);
        chosen.fill(Qt::green);
        picture.set(chosen);
        QCOMPARE(picture.image().width(), 40);
        picture.readOnDemand(path); // a restored folder's own picture
        QCOMPARE(picture.image().width(), 30);

        picture.readOnDemand(dir.filePath(QStringLiteral("missing.JPG")));
        QVERIFY(picture.image().isNull());
    }
};

DOLVIRA_TEST_CLASS(LazyPictureTest)

#include "LazyPictureTest.moc"
