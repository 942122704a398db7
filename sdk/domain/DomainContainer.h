#pragma once

#include "base/SafePointer.h"
#include "domain/BaseDomain.h"
#include "domain/DomainRecordOps.h"
#include "domain/RecordList.h"

#include <type_traits>
#include <vector>

// A list of records is itself a record: type id 99999, and the type id of its elements.
class DomainContainer : public BaseDomain
{
public:
    DomainContainer();
    ~DomainContainer() override;

    const int &getElementType() const { return m_nElementType; }

protected:
    int m_nElementType;
    // The element list of the DomainVectorContainer, for code that reaches it by element class
    // operations instead of by type (the mapper engine).
    RecordListCore *m_pItems = nullptr;

    friend RecordListCore *domainContainerItems(BaseDomain &list);
    friend const RecordListCore *domainContainerItems(const BaseDomain &list);
};

// The element list of a DomainVectorContainer held as a BaseDomain (type id 99999).
inline RecordListCore *domainContainerItems(BaseDomain &list)
{
    return static_cast<DomainContainer &>(list).m_pItems;
}
inline const RecordListCore *domainContainerItems(const BaseDomain &list)
{
    return static_cast<const DomainContainer &>(list).m_pItems;
}

// A new record of class T with its defaults; ZQInterger, which has no constructor without
// arguments, is made with the value 0.
template <class T> T domainFreshRecord()
{
    if constexpr (std::is_default_constructible_v<T>)
        return T();
    else
        return T(0);
}

// The type id of T, learned from one temporary T.
template <class T> int domainElementTypeOf()
{
    const T temporary = domainFreshRecord<T>();
    return temporary.getTypeId();
}

template <class T> class DomainVectorContainer : public DomainContainer
{
public:
    DomainVectorContainer()
    {
        m_nElementType = domainElementTypeOf<T>();
        m_pItems = &m_objDomainVector;
    }
    explicit DomainVectorContainer(const RecordList<T> &items) : m_objDomainVector(items)
    {
        m_nElementType = domainElementTypeOf<T>();
        m_pItems = &m_objDomainVector;
    }
    ~DomainVectorContainer() override = default;

    // Lists are never copied as records; only their element vectors are.
    DomainVectorContainer(const DomainVectorContainer &) = delete;
    DomainVectorContainer &operator=(const DomainVectorContainer &) = delete;

    RecordList<T> m_objDomainVector;
};

// A new empty list record of class T (type id 99999), for the catalogue rows.
template <class T> BaseDomain *domainCreateList()
{
    return new DomainVectorContainer<T>();
}

// The element type id of a record: its own id, or for a list the element type id.
inline int domainElementTypeId(const BaseDomain &record, bool *isList = nullptr)
{
    const int id = record.getTypeId();
    const bool list = id == BaseDomain::kListTypeId;
    if (isList)
        *isList = list;
    return list ? static_cast<const DomainContainer &>(record).getElementType() : id;
}

// The first record of `records`, in order, whose type id is `typeId` and, for a list
// (99999), whose element type id is `elementType`. An empty pointer among the records raises
// the smart pointer's misuse error.
bool findDomain(int typeId, int elementType, const std::vector<SafePointer<BaseDomain>> &records,
                SafePointer<BaseDomain> &found);

// Single-record form: copies the first record of T's type id into `item`.
template <class T> bool findDomain(const std::vector<SafePointer<BaseDomain>> &records, T &item)
{
    SafePointer<BaseDomain> found;
    if (!findDomain(domainElementTypeOf<T>(), 0, records, found))
        return false;
    item = static_cast<const T &>(*found);
    return true;
}

// List form: copies the items of the first list of T into `items` (replacing them); a failed
// search leaves `items` untouched.
template <class T> bool findDomain(const std::vector<SafePointer<BaseDomain>> &records, RecordList<T> &items)
{
    SafePointer<BaseDomain> found;
    if (!findDomain(BaseDomain::kListTypeId, domainElementTypeOf<T>(), records, found))
        return false;
    items = static_cast<const DomainVectorContainer<T> &>(*found).m_objDomainVector;
    return true;
}
