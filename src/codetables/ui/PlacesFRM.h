/*
 * List of places of service built on CodeListWindowOf, paired with PlaceCode for allotting new
 * codes and PlaceDtlInfo for editing a row.
 */
#pragma once

#include "codetables/CodeTableMembers.h"
#include "codetables/ui/PlaceCode.h"
#include "codetables/ui/PlaceDtlInfo.h"
#include "family/ui/CodeListWindowOf.h"

// The list of places of service.
class PlacesFRM : public CodeListWindowOf<PlaceCode, PlaceDtlInfo>
{
    Q_OBJECT
public:
    explicit PlacesFRM(AppContext context, QWidget *parent = nullptr)
        : CodeListWindowOf(CodeTableMembers::places(), context, parent)
    {
    }
};
