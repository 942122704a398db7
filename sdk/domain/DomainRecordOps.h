#pragma once

// The copy and list code of one record class, generated once in the record's own source. The
// class body starts with VM_RECORD(Class), which declares the default and copy constructors, the
// assignment, the destructor and ops(); the record's source defines them with
// VM_RECORD_DEFINE(Class) (VM_RECORD_DEFINE_COPY(Class) when the class writes its default
// constructor itself, for a kind default). Setters of nested records and lists, the mapper
// engine and the factory reach a record's copies and lists through domainRecordOps<Class>(), so
// their sources do not each regenerate that code. A class without VM_RECORD still works: its
// operations are then generated wherever they are used.
//
// A class's operations are its size and a few element functions (create, construct, copy,
// assign, destroy). Lists of records are RecordList<Class> (RecordList.h): one non-template
// core that grows, copies and destroys through those functions, so that no source instantiates
// list code per record class. A list record (DomainVectorContainer<Class>) is made by the
// catalogue row's domainCreateList<Class> (DomainContainer.h).

#include "domain/BaseDomain.h"
#include "domain/RecordList.h"

#include <cstddef>
#include <new>
#include <string>
#include <type_traits>

struct DomainRecordOps
{
    BaseDomain *(*create)(); // a new record with its defaults, on the heap
    void (*assign)(BaseDomain &target, const BaseDomain &source);

    // What the list core works with: the class's size, a record with its defaults built at
    // `at`, a copy of `source` built at `at`, the destructor, and the record's BaseDomain part.
    std::size_t size;
    void (*construct)(void *at);
    void (*copyConstruct)(void *at, const void *source);
    void (*destroy)(void *at);
    BaseDomain &(*base)(void *record);

    // Lists of the class (a RecordList<Class> through its core).
    RecordListCore *listNew() const; // a new empty list on the heap, for listDelete
    void listDelete(RecordListCore *list) const;
    std::size_t listSize(const RecordListCore *list) const { return list->size(); }
    const BaseDomain &listItem(const RecordListCore *list, std::size_t index) const;
    BaseDomain &listAppend(RecordListCore *list) const; // appends a record with its defaults and gives it
    void listDropLast(RecordListCore *list) const;
};

// The element functions of class T behind the operations' pointers.
template <class T> struct DomainElementOf
{
    static BaseDomain *create()
    {
        if constexpr (std::is_default_constructible_v<T>)
            return new T();
        else
            return new T(0);
    }
    static void assign(BaseDomain &target, const BaseDomain &source)
    {
        static_cast<T &>(target) = static_cast<const T &>(source);
    }
    static void construct(void *at)
    {
        if constexpr (std::is_default_constructible_v<T>)
            ::new (at) T();
        else
            ::new (at) T(0);
    }
    static void copyConstruct(void *at, const void *source) { ::new (at) T(*static_cast<const T *>(source)); }
    static void destroy(void *at) { static_cast<T *>(at)->~T(); }
    static BaseDomain &base(void *record) { return *static_cast<T *>(record); }
};

template <class T> const DomainRecordOps &domainRecordOpsOf()
{
    // The list core's storage comes from operator new, aligned for classes of the default alignment.
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "a record class of extended alignment");
    using E = DomainElementOf<T>;
    static constexpr DomainRecordOps ops{&E::create,        &E::assign,  sizeof(T), &E::construct,
                                         &E::copyConstruct, &E::destroy, &E::base};
    return ops;
}

template <class T, class = void> struct DomainHasOwnOps : std::false_type
{
};
template <class T>
struct DomainHasOwnOps<T, std::void_t<typename T::DomainSelf>> : std::is_same<typename T::DomainSelf, T>
{
};

// The operations of record class T: those its source generated (VM_RECORD), else made here.
template <class T> const DomainRecordOps &domainRecordOps()
{
    if constexpr (DomainHasOwnOps<T>::value)
        return T::ops();
    else
        return domainRecordOpsOf<T>();
}

// A text assigned out of line, so that a source taking a text setter's address does not expand
// std::string's assignment again.
void domainAssignText(std::string &target, const std::string &source);

// The assignment of a setter: records through their class's operations, texts out of line,
// everything else (lists of records through their core) directly.
template <class T> void domainAssign(T &target, const T &source)
{
    if constexpr (std::is_base_of_v<BaseDomain, T>)
        domainRecordOps<T>().assign(target, source);
    else if constexpr (std::is_same_v<T, std::string>)
        domainAssignText(target, source);
    else
        target = source;
}

// First in a record class body: the members generated once, in the record's source (never
// inlined, so that the list code calls them instead of repeating them).
#define VM_RECORD(Class)                                                                                     \
public:                                                                                                      \
    using DomainSelf = Class;                                                                                \
    [[gnu::noinline]] Class();                                                                               \
    [[gnu::noinline]] Class(const Class &other);                                                             \
    [[gnu::noinline]] Class &operator=(const Class &other);                                                  \
    [[gnu::noinline]] ~Class() override;                                                                     \
    static const DomainRecordOps &ops();                                                                     \
                                                                                                             \
public:

// In the record group's source, one line per class.
#define VM_RECORD_DEFINE_COPY(Class)                                                                         \
    Class::Class(const Class &) = default;                                                                   \
    Class &Class::operator=(const Class &) = default;                                                        \
    Class::~Class() = default;                                                                               \
    const DomainRecordOps &Class::ops()                                                                      \
    {                                                                                                        \
        return domainRecordOpsOf<Class>();                                                                   \
    }
#define VM_RECORD_DEFINE(Class)                                                                              \
    Class::Class() = default;                                                                                \
    VM_RECORD_DEFINE_COPY(Class)
