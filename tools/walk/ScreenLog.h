#pragma once

#include <QFile>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextStream>

class QWidget;

// Screenshots of the whole X screen, numbered in the order taken, and walk.txt beside them:
// per picture the window's name, its frame, whether it lies on the screen and the command
// buttons that do not. Failures go to walk.txt and stderr in plain English.
class ScreenLog
{
public:
    explicit ScreenLog(const QString &outDir);

    bool isOpen() const { return m_file.isOpen(); }
    // Lets the window draw itself, grabs the screen into NN-name.png and writes its line.
    void shoot(const QString &name, QWidget *window);
    void note(const QString &line);
    void fail(const QString &what);
    const QStringList &failures() const { return m_failures; }
    QString outDir() const { return m_outDir; }

private:
    QString describe(QWidget *window) const;

    QString m_outDir;
    QFile m_file;
    QTextStream m_text;
    QRect m_screen;
    int m_count = 0;
    QStringList m_failures;
};
