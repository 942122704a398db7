#pragma once

#include <cstddef>

struct DomainNameRow
{
    int typeId;
    const char *name;
};

// 651 rows in ascending type id order; eight names stand in two rows.
extern const DomainNameRow kDomainNameTable[];
extern const std::size_t kDomainNameTableSize;
