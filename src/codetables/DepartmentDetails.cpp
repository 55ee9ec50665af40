/*
 * Gives the details window the DEPARTMENT row as a fixed-size array, along with its two logos.
 * load copies DepartmentStore's values into FieldCount slots. save runs writeRow inside a
 * WriteBoundary on the context's base, and writeRow cuts each value to its width before
 * DepartmentStore::save writes the row. Each logo is read from, and installed at, a path from the
 * context's data paths, and a replaced logo is also set in the shared working state.
 */
#include "codetables/DepartmentDetails.h"

#include "app/WriteBoundary.h"
#include "codetables/DepartmentStore.h"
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

std::array<QString, DepartmentDetails::FieldCount> DepartmentDetails::load()
{
    std::array<QString, FieldCount> values;
    const QStringList stored = DepartmentStore::load(m_context.data.base());
    // Slots that the store leaves out stay empty strings.
    for (int i = 0; i < FieldCount && i < stored.size(); ++i)
        values[size_t(i)] = stored[i];
    return values;
}

bool DepartmentDetails::save(const std::array<QString, FieldCount> &values)
{
    return WriteBoundary(m_context.messages).run(m_context.data.base(), [&] { writeRow(values); });
}

void DepartmentDetails::writeRow(const std::array<QString, FieldCount> &values)
{
    QStringList cut;
    for (int i = 0; i < FieldCount; ++i)
        cut << values[size_t(i)].left(widths()[size_t(i)]);
    DepartmentStore::save(m_context.data.base(), cut);
}

QString DepartmentDetails::logoPath(Logo which) const
{
    const DataPaths &paths = m_context.data.paths();
    // Any value other than Letterhead takes the background picture's path.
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
    // The state gets the picture as installed at the logo path, read back only after install
    // succeeded; on failure the state is left untouched.
    const QImage picture = PictureFile::load(logoPath(which));
    if (which == Logo::Letterhead)
        m_context.state.LetterheadLogo.set(picture);
    else
        m_context.state.BackgroundLogo.set(picture);
    return true;
}
