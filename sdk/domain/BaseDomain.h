#pragma once

#include <cstdint>

// The base of every device record: a virtual destructor and the record type id.
// The id is stored by constructors only; copying and assignment never move it.
class BaseDomain
{
public:
    static constexpr int kTypeId = 0;
    // The type id that marks a list of records (DomainContainer).
    static constexpr int kListTypeId = 99999;

    // Inline, so that the code below the records (the sockets' addresses) needs no record library.
    BaseDomain() : m_nTypeId(0) {}
    BaseDomain(const BaseDomain &) : m_nTypeId(0) {}
    BaseDomain &operator=(const BaseDomain &) { return *this; }
    virtual ~BaseDomain() = default;

    const int &getTypeId() const { return m_nTypeId; }
    // Equal when the two type ids are equal; nothing else is compared.
    bool operator==(const BaseDomain &other) const { return m_nTypeId == other.m_nTypeId; }

protected:
    int m_nTypeId;
};

// The small base of a record class: stamps the class's own type id in the default and copy
// constructors, after the parent part has been built. The implicit copy and assignment of the
// record then copy every value member in layout order, and the target keeps its id.
template <int Id, class Parent = BaseDomain> class DomainRecord : public Parent
{
public:
    static constexpr int kTypeId = Id;

    DomainRecord() { this->m_nTypeId = Id; }
    DomainRecord(const DomainRecord &other) : Parent(other) { this->m_nTypeId = Id; }
    DomainRecord &operator=(const DomainRecord &other)
    {
        Parent::operator=(other);
        return *this;
    }
    ~DomainRecord() override = default;
};
