/*
 * Replaces a group of files in one folder in two phases. First each file is written to a hidden
 * staged name and given the umask mode. Then each existing target is renamed aside and its staged
 * file is renamed in. A failure in either phase removes every staged file. A failure in the second
 * phase also removes the new files already placed and renames the set-aside files back. The
 * injected rename is used only for the forward renames.
 */
#include "transfer/FileSetWriter.h"

#include "storage/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

const QString NotAFileText = QStringLiteral("«%1» در پوشه مقصد فايل نيست (پوشه يا پيوند است) و جايگزين نمي شود");

bool systemRename(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

mode_t umaskMode()
{
    // The umask can only be read by setting it, so it is set to 0 and restored at once; with a
    // umask of 022 the mode is 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

FileSetWriter::FileSetWriter(Rename rename)
    : m_rename(rename ? std::move(rename) : Rename(systemRename))
{
}

QString FileSetWriter::stagedName(const QString &name)
{
    return u'.' + name + QStringLiteral(".new");
}

QString FileSetWriter::previousName(const QString &name)
{
    return u'.' + name + QStringLiteral(".old");
}

bool FileSetWriter::write(const QString &folder, const std::vector<File> &files, QString *error, const std::function<void()> &done) const
{
    const auto path = [&folder](const QString &name) { return folder + u'/' + name; };
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // a folder or link under a file's name is the clerk's, and is not replaced
    for (const File &file : files) {
        const QFileInfo target(path(file.name));
        // This is checked for every file before anything is staged, so a refused name leaves no
        // hidden files behind.
        if (target.isSymLink() || (target.exists() && !target.isFile()))
            return fail(NotAFileText.arg(file.name));
    }

    std::vector<QString> staged;
    const auto removeStaged = [&staged] {
        for (const QString &p : staged)
            QFile::remove(p);
    };
    const mode_t mode = umaskMode();
    for (const File &file : files) {
        const QString p = path(stagedName(file.name));
        QString why;
        if (!AtomicFile::write(p, file.bytes, &why)) {
            removeStaged();
            return fail(why);
        }
        staged.push_back(p);
        ::chmod(QFile::encodeName(p).constData(), mode);
        if (done)
            done();
    }

    // in: each earlier file set aside, the new one renamed to its name
    struct Step
    {
        bool hadPrevious = false;
        bool placed = false;
    };
    // steps records what was done to each file, so the back-out undoes exactly that and no more.
    std::vector<Step> steps(files.size());
    QString why;
    size_t i = 0;
    for (; i < files.size(); ++i) {
        const QString target = path(files[i].name);
        if (QFileInfo::exists(target)) {
            if (!m_rename(target, path(previousName(files[i].name)))) {
                why = QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
            steps[i].hadPrevious = true;
        }
        if (!m_rename(staged[i], target)) {
            why = QString::fromLocal8Bit(std::strerror(errno));
            break;
        }
        steps[i].placed = true;
    }
    if (i < files.size()) {
        // back out: the new files are this run's own, the earlier ones go back to their names
        for (size_t j = 0; j <= i && j < files.size(); ++j) {
            const QString target = path(files[j].name);
            if (steps[j].placed)
                QFile::remove(target);
            if (steps[j].hadPrevious)
                systemRename(path(previousName(files[j].name)), target);
        }
        removeStaged();
        AtomicFile::syncDirectory(folder);
        return fail(why);
    }
    // The set-aside copies are deleted only after every file is in, since until then they are the
    // way back.
    for (size_t j = 0; j < files.size(); ++j)
        if (steps[j].hadPrevious)
            QFile::remove(path(previousName(files[j].name)));
    AtomicFile::syncDirectory(folder);
    if (done)
        done();
    return true;
}
