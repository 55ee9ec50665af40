#pragma once

#include "family/CodeFamilyMember.h"

// The four code tables of the organisation as members of the list / new-code / detail family.
namespace CodeTableMembers {

const CodeFamilyMember &staffGroups();
const CodeFamilyMember &jobs();
const CodeFamilyMember &places();
const CodeFamilyMember &educationDegrees();

} // namespace CodeTableMembers
