#pragma once

// The copy and list code of one record class, generated once in the record's own source. The
// class body starts with VM_RECORD(Class), which declares the default and copy constructors, the
// assignment, the destructor and ops(); the record's source defines them with
// VM_RECORD_DEFINE(Class) (VM_RECORD_DEFINE_COPY(Class) when the class writes its default
// constructor itself, for a kind default). Setters of nested records and lists, the mapper
// engine and the factory reach a record's copies and lists through domainRecordOps<Class>(), so
// their sources do not each regenerate that code. A class without VM_RECORD still works: its
// operations are then generated wherever they are used.

#include "domain/DomainContainer.h"

#include <cstddef>
#include <type_traits>
#include <vector>

struct DomainRecordOps
{
    BaseDomain *(*create)();     // a new record with its defaults, on the heap
    BaseDomain *(*createList)(); // a new empty DomainVectorContainer of the class
    void (*assign)(BaseDomain &target, const BaseDomain &source);
    // Lists of the class (std::vector<Class> behind void*).
    void *(*listNew)();
    void (*listDelete)(void *list);
    void (*listAssign)(void *target, const void *source);
    void (*listSwap)(void *a, void *b);
    std::size_t (*listSize)(const void *list);
    const BaseDomain &(*listItem)(const void *list, std::size_t index);
    BaseDomain &(*listAppend)(void *list); // appends a record with its defaults and gives it
    void (*listDropLast)(void *list);
};

template <class T> const DomainRecordOps &domainRecordOpsOf()
{
    using List = std::vector<T>;
    static const DomainRecordOps ops{
        []() -> BaseDomain * {
            if constexpr (std::is_default_constructible_v<T>)
                return new T();
            else
                return new T(0);
        },
        []() -> BaseDomain * { return new DomainVectorContainer<T>(); },
        [](BaseDomain &target, const BaseDomain &source) {
            static_cast<T &>(target) = static_cast<const T &>(source);
        },
        []() -> void * { return new List(); },
        [](void *list) { delete static_cast<List *>(list); },
        [](void *target, const void *source) { *static_cast<List *>(target) = *static_cast<const List *>(source); },
        [](void *a, void *b) { static_cast<List *>(a)->swap(*static_cast<List *>(b)); },
        [](const void *list) { return static_cast<const List *>(list)->size(); },
        [](const void *list, std::size_t index) -> const BaseDomain & {
            return (*static_cast<const List *>(list))[index];
        },
        [](void *list) -> BaseDomain & {
            return static_cast<List *>(list)->emplace_back(domainFreshRecord<T>());
        },
        [](void *list) { static_cast<List *>(list)->pop_back(); },
    };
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

template <class T> struct DomainIsRecordList : std::false_type
{
};
template <class T> struct DomainIsRecordList<std::vector<T>> : std::is_base_of<BaseDomain, T>
{
};

// The assignment of a setter: records and lists of records through their class's operations,
// everything else directly.
template <class T> void domainAssign(T &target, const T &source)
{
    if constexpr (std::is_base_of_v<BaseDomain, T>)
        domainRecordOps<T>().assign(target, source);
    else if constexpr (DomainIsRecordList<T>::value)
        domainRecordOps<typename T::value_type>().listAssign(&target, &source);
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
