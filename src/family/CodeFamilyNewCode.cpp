/*
 * Turns a typed code into a new table row: NewCodeScreen checks it, asking the store's findByCode
 * whether it is taken, and may stop with its own outcome. A member with a created file gets it
 * from its template before the row is appended, and the file is removed again if the append's
 * write fails, so a failed append leaves no file behind.
 */
#include "family/CodeFamilyNewCode.h"

#include "app/WriteBoundary.h"
#include "family/NewCodeScreen.h"
#include "app/Messages.h"
#include "storage/AtomicFile.h"
#include "storage/DataPaths.h"
#include "storage/StorageError.h"

#include <QFile>

CodeFamilyNewCode::CodeFamilyNewCode(const CodeFamilyMember &member, Database &db, const DataPaths &paths, Messages &messages)
    : m_member(member)
    , m_rows(db, member.table)
    , m_paths(paths)
    , m_messages(messages)
{
}

NewCodeLogic::Outcome CodeFamilyNewCode::accept(const QString &typed)
{
    const CodeFamilyMember::NewCode &rule = m_member.newCode;
    const NewCodeScreen::Result screened = NewCodeScreen::check(
        rule, typed, [this](int64_t taken) { return m_rows.findByCode(taken).has_value(); }, m_messages);
    if (screened.stop)
        return *screened.stop;
    const int64_t code = screened.code;

    // The file first: a row never exists without its file.
    if (rule.file && !makeFile(int(code)))
        return Outcome::Refused;

    CodeTableStore::Values values{{m_member.table.code, QVariant::fromValue<qlonglong>(code)},
                                  {rule.nameField, rule.nameWithSignBlank ? u' ' + QString::number(code) : QString::number(code)}};
    values.insert(values.end(), rule.newRowValues.begin(), rule.newRowValues.end());
    const bool written = WriteBoundary(m_messages).run(m_rows.database(), [&] { m_acceptedKey = m_rows.append(values); });
    if (!written) {
        if (rule.file)
            QFile::remove((m_paths.*(rule.file->targetPath))(int(code)));
        return Outcome::Refused;
    }
    return Outcome::Accepted;
}

bool CodeFamilyNewCode::makeFile(int code)
{
    const CodeFamilyMember::CreatedFile &file = *m_member.newCode.file;
    // Both paths come from DataPaths member-function pointers applied to m_paths; a failed copy or
    // a prepare throwing StorageError ends in one message of failure text, target path and error
    // text on separate lines.
    const QString target = (m_paths.*file.targetPath)(code);
    QString error;
    if (AtomicFile::copy((m_paths.*file.templatePath)(), target, &error)) {
        if (!file.prepare)
            return true;
        try {
            file.prepare(target, m_rows.database());
            return true;
        } catch (const StorageError &failure) {
            // the copy is this call's own, half made: it goes, and no row refers to it
            QFile::remove(target);
            error = failure.message();
        }
    }
    m_messages.showMessage(file.failureText + u'\n' + target + u'\n' + error);
    return false;
}
