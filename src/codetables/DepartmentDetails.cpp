#include "codetables/DepartmentDetails.h"

#include "app/WriteBoundary.h"
#include "family/PictureFile.h"
#include "app/WorkingState.h"
#include "storage/DataLink.h"

#include <QStringList>

const std::array<QString, DepartmentDetails::FieldCount> &DepartmentDetails::fieldNames()
{
    static const std::array<QString, FieldCount> names = {
        QStringLiteral("Name"), QStringLiteral("Activity"), QStringLiteral("Manager"), QStringLiteral("Calculator"),
        QStringLiteral("User"), QStringLiteral("Address"), QStringLiteral("IdNumber")};
    return names;
}

const std::array<int, DepartmentDetails::FieldCount> &DepartmentDetails::widths()
{
    static const std::array<int, FieldCount> widths = {80, 150, 45, 45, 30, 150, 20};
    return widths;
}

DepartmentDetails::DepartmentDetails(AppContext context)
    : m_context(context)
{
}

namespace {

QString quotedFieldList()
{
    QStringList fields;
    for (const QString &name : DepartmentDetails::fieldNames())
        fields << quoteIdentifier(name);
    return fields.join(QStringLiteral(", "));
}

} // namespace

std::array<QString, DepartmentDetails::FieldCount> DepartmentDetails::load()
{
    std::array<QString, FieldCount> values;
    Statement query = m_context.data.base().prepare(QStringLiteral("SELECT %1 FROM DEPARTMENT ORDER BY rowid LIMIT 1").arg(quotedFieldList()));
    if (query.step())
        for (int i = 0; i < FieldCount; ++i)
            values[size_t(i)] = query.text(i);
    return values;
}

bool DepartmentDetails::save(const std::array<QString, FieldCount> &values)
{
    return WriteBoundary(m_context.messages).run(m_context.data.base(), [&] { writeRow(values); });
}

void DepartmentDetails::writeRow(const std::array<QString, FieldCount> &values)
{
    Database &base = m_context.data.base();
    QStringList assignments;
    for (int i = 0; i < FieldCount; ++i)
        assignments << quoteIdentifier(fieldNames()[size_t(i)]) + QStringLiteral(" = ?") + QString::number(i + 1);
    Statement update = base.prepare(QStringLiteral("UPDATE DEPARTMENT SET %1 WHERE rowid = (SELECT MIN(rowid) FROM DEPARTMENT)")
                                        .arg(assignments.join(QStringLiteral(", "))));
    for (int i = 0; i < FieldCount; ++i)
        update.bind(i + 1, values[size_t(i)].left(widths()[size_t(i)]));
    update.run();
    if (base.changes() == 0) {
        // the window edits the one row; data made elsewhere may lack it
        Statement insert = base.prepare(QStringLiteral("INSERT INTO DEPARTMENT (%1) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)").arg(quotedFieldList()));
        for (int i = 0; i < FieldCount; ++i)
            insert.bind(i + 1, values[size_t(i)].left(widths()[size_t(i)]));
        insert.run();
    }
}

QString DepartmentDetails::logoPath(Logo which) const
{
    const DataPaths &paths = m_context.data.paths();
    return which == Logo::Letterhead ? paths.letterheadPicture() : paths.backgroundPicture();
}

QImage DepartmentDetails::logo(Logo which) const
{
    return PictureFile::load(logoPath(which));
}

bool DepartmentDetails::replaceLogo(Logo which, const QString &chosenPath)
{
    if (chosenPath.isEmpty() || !PictureFile::install(chosenPath, logoPath(which)))
        return false;
    const QImage picture = PictureFile::load(logoPath(which));
    if (which == Logo::Letterhead)
        m_context.state.LetterheadLogo = picture;
    else
        m_context.state.BackgroundLogo = picture;
    return true;
}
