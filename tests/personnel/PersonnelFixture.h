#pragma once

#include <QString>

// Files the personnel tests set up beside the data (people and code tables: support/TestOrganisation.h).
namespace PersonnelFixture {

// A small JPEG of one colour.
void writePicture(const QString &path, unsigned rgb);

} // namespace PersonnelFixture
