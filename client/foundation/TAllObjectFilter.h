#pragma once

// The filter set of a map object: one list of selected IDs per kind of object (employees,
// doors, controllers, cameras, departments, jobs, event types, areas) and the filter options.

#include <array>

#include "foundation/UDataTypeMap.h"

class TAllObjectFilter
{
public:
    RFilterOption FFilterOption;

    TSelectedFilterS &Filter(TFilterObj AObjType) { return FFilters[index(AObjType)]; }
    const TSelectedFilterS &Filter(TFilterObj AObjType) const { return FFilters[index(AObjType)]; }

    // True when the filter of that kind holds no items, or one of its items (in order) has
    // ObjectID value or 0 (all).
    bool FilterItem(TFilterObj AObjType, qint32 value) const
    {
        const TSelectedFilterS &f = Filter(AObjType);
        if (f.isEmpty())
            return true;
        for (const RFilterItem &i : f)
            if (i.ObjectID == value || i.ObjectID == 0)
                return true;
        return false;
    }
    qint32 ItemCount(TFilterObj AObjType) const { return qint32(Filter(AObjType).size()); }

private:
    static size_t index(TFilterObj k) { return size_t(k) < kKinds ? size_t(k) : 0; }
    static constexpr size_t kKinds = size_t(FlArea) + 1;
    std::array<TSelectedFilterS, kKinds> FFilters;
};
