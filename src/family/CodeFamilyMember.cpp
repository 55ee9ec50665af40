/*
 * Lists a detail window's fields, the required one first, then the others in order.
 */
#include "family/CodeFamilyMember.h"

std::vector<CodeFamilyField> CodeFamilyMember::Detail::fields() const
{
    std::vector<CodeFamilyField> all{required};
    all.insert(all.end(), others.begin(), others.end());
    return all;
}
