/*
 * Opens one lookup table's file by its code and builds the row store and the list over it. Any
 * StorageError while doing so leaves all three closed. A file that is still not open afterwards is
 * reported with its path. addRow appends inside WriteBoundary on this file and reloads the list
 * only after a successful write.
 */
#include "definitions/LookupTableRows.h"

#include "app/WriteBoundary.h"
#include "definitions/DefinitionMembers.h"
#include "app/Messages.h"
#include "storage/DataPaths.h"
#include "storage/StorageError.h"

#include <QFileInfo>

namespace {
const QString MissingFileText = QStringLiteral("فايل اين جدول پيدا نشد يا باز نشد و رديفهاي آن قابل ويرايش نيست:\n%1");
}

LookupTableRows::LookupTableRows(const DataPaths &paths, int code, Messages &messages)
    : m_messages(messages)
{
    const QString path = paths.tableFile(code);
    try {
        // The path is checked first, so a missing file is reported instead of being opened.
        if (QFileInfo(path).isFile()) {
            m_file = Database(path, Database::Mode::ReadWrite);
            m_rows = std::make_unique<CodeTableStore>(m_file, DefinitionMembers::lookupRows().table);
            m_list = std::make_unique<CodeFamilyList>(DefinitionMembers::lookupRows(), *m_rows, messages);
            m_list->reload();
        }
    } catch (const StorageError &) {
        m_list.reset();
        m_rows.reset();
        m_file.close();
    }
    if (!m_file.isOpen())
        m_messages.showMessage(MissingFileText.arg(path));
}

std::optional<int64_t> LookupTableRows::addRow()
{
    // Holds the new row's number from append, returned only when the write succeeded.
    int64_t key = 0;
    const bool written = WriteBoundary(m_messages).run(m_file, [&] {
        key = m_rows->append({{QStringLiteral("BaseValue"), 1}, {QStringLiteral("Depend"), 1}});
    });
    if (!written)
        return std::nullopt;
    m_list->reload();
    return key;
}
