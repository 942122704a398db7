#include "domain/DomainRecordOps.h"

#include <string>

void domainAssignText(std::string &target, const std::string &source)
{
    target = source;
}

// The list operations of a class over a RecordList's core, for code that reaches a list by
// its element class's operations instead of by type (the mapper engine).

RecordListCore *DomainRecordOps::listNew() const
{
    return new RecordListCore();
}

void DomainRecordOps::listDelete(RecordListCore *list) const
{
    if (!list)
        return;
    list->release(*this);
    delete list;
}

const BaseDomain &DomainRecordOps::listItem(const RecordListCore *list, std::size_t index) const
{
    return base(static_cast<char *>(list->m_items) + index * size);
}

BaseDomain &DomainRecordOps::listAppend(RecordListCore *list) const
{
    return base(list->appendDefault(*this));
}

void DomainRecordOps::listDropLast(RecordListCore *list) const
{
    list->dropLast(*this);
}
