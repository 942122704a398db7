#include "domain/DomainRecordOps.h"
#include "domain/DomainField.h"

#include <string>
#include <utility>

void domainAssignText(std::string &target, const std::string &source)
{
    target = source;
}

DomainText::DomainText(const char *text) : std::string(text)
{
}
DomainText::DomainText(const DomainText &other) : std::string(other)
{
}
DomainText::DomainText(DomainText &&other) noexcept : std::string(std::move(other))
{
}
DomainText &DomainText::operator=(const DomainText &other)
{
    std::string::operator=(other);
    return *this;
}
DomainText &DomainText::operator=(DomainText &&other) noexcept
{
    std::string::operator=(std::move(other));
    return *this;
}
DomainText::~DomainText() = default;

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
