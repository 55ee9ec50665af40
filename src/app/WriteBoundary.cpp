/*
 * Runs a window's write action and turns a StorageError it throws into a message for the clerk and
 * a false result, while other exceptions pass on. The Database overload wraps the action in a
 * Transaction and commits it only after the action has returned.
 */
#include "app/WriteBoundary.h"

#include "app/Messages.h"
#include "storage/StorageError.h"
#include "storage/Transaction.h"

WriteBoundary::WriteBoundary(Messages &messages)
    : m_messages(messages)
{
}

bool WriteBoundary::run(const std::function<void()> &write)
{
    try {
        write();
    } catch (const StorageError &error) {
        m_messages.showMessage(refusedText(error));
        return false;
    }
    return true;
}

bool WriteBoundary::run(Database &db, const std::function<void()> &write)
{
    return run([&db, &write] {
        Transaction transaction(db);
        write();
        // Reached only when write() returned normally; if it throws, commit is skipped and the
        // Transaction is destroyed as the exception passes.
        transaction.commit();
    });
}

QString WriteBoundary::refusedText(const StorageError &error)
{
    return QStringLiteral("اطلاعات ثبت نشد و تغييري در آن ايجاد نشد:\n") + error.message();
}
