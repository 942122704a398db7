#pragma once

// The generic bases of the client's managers: TBClass<R> holds one record, TBListClass<T> is a
// list of objects (pointers) or records that loads itself when created, and TBList<TBase, R> is
// a tree node holding a record and its child nodes. Data-layer operations hand back a result
// code; the bases change their data only when that code is 0.
//
// Filling a tree grid from a list or a tree (ShowObjInVTV) lives with the tree grid helpers.

#include <QList>

#include <memory>
#include <utility>

template <class R> class TBClass
{
public:
    TBClass() = default;
    explicit TBClass(const R &AData) : FData(AData) {}
    virtual ~TBClass() = default;

    const R &Data() const { return FData; }
    R &Data() { return FData; }
    void SetData(const R &AData) { FData = AData; }

    // Copies AData in when AResult is 0; otherwise changes nothing and gives false.
    bool EditData(int AResult, const R &AData)
    {
        if (AResult != 0)
            return false;
        FData = AData;
        return true;
    }

protected:
    R FData{};
};

// T is a pointer to a class (the list holds references; a derived manager owns and frees its
// objects in ClearAllData) or a record type (the list holds copies).
template <class T> class TBListClass
{
public:
    TBListClass() = default;
    virtual ~TBListClass() = default;
    TBListClass(const TBListClass &) = delete;
    TBListClass &operator=(const TBListClass &) = delete;

    // Creates a manager and loads it (InitAllData), so it is complete when this returns. A load
    // that raises frees the manager and reaches the caller.
    template <class D, class... A> static D *Create(A &&...args)
    {
        std::unique_ptr<D> d(new D(std::forward<A>(args)...));
        d->InitAllData();
        return d.release();
    }
    // Empties the manager (ClearAllData, which a manager overrides to free its objects), then
    // deletes it. Does nothing for a null pointer.
    static void Destroy(TBListClass *list)
    {
        if (list == nullptr)
            return;
        list->ClearAllData();
        delete list;
    }

    virtual void InitAllData() {}
    // Empties the list without freeing anything.
    virtual void ClearAllData() { FItems.clear(); }

    int Count() const { return int(FItems.size()); }
    const T &Items(int i) const { return FItems.at(i); }
    T &Items(int i) { return FItems[i]; }
    const QList<T> &List() const { return FItems; }
    QList<T> &List() { return FItems; }
    const T &NewObject() const { return FNewObject; }

    // Appends AObj when AResult is 0 and makes it NewObject; otherwise leaves the list and
    // NewObject as they were (the object stays the caller's) and gives false.
    bool AddObj(int AResult, const T &AObj)
    {
        if (AResult != 0)
            return false;
        FItems.append(AObj);
        FNewObject = AObj;
        return true;
    }

    // Removes the first item equal to AObj (the same object, or a record equal in every field)
    // without freeing it, when AResult is 0.
    bool DelObj(int AResult, const T &AObj)
    {
        if (AResult != 0)
            return false;
        const qsizetype i = FItems.indexOf(AObj);
        if (i >= 0)
            FItems.removeAt(i);
        return true;
    }

protected:
    QList<T> FItems;
    T FNewObject{};
};

// A tree node: owns its child nodes; TBase only tells the tree kinds apart.
template <class TBase, class R> class TBList : public TBClass<R>
{
public:
    explicit TBList(const R &AData) : TBClass<R>(AData) {}
    ~TBList() override { FreeChildren(); }
    TBList(const TBList &) = delete;
    TBList &operator=(const TBList &) = delete;

    const QList<TBList *> &List() const { return Flist; }
    TBList *Owner() const { return FOwner; }
    void SetOwner(TBList *owner) { FOwner = owner; }
    TBList *NewObject() const { return FNewObject; }

    // Frees every child (each freeing its own children first) and empties the list.
    virtual void FreeChildren()
    {
        const QList<TBList *> children = std::exchange(Flist, {});
        for (TBList *child : children) {
            child->FreeChildren();
            delete child;
        }
    }

    void AddList(TBList *AObj) { Flist.append(AObj); }

    // Takes AObj as the last child when AResult is 0 and makes it NewObject; otherwise NewObject
    // becomes empty, AObj stays the caller's, and the answer is false.
    bool AddObj(int AResult, TBList *AObj)
    {
        if (AResult != 0) {
            FNewObject = nullptr;
            return false;
        }
        Flist.append(AObj);
        FNewObject = AObj;
        return true;
    }

    // Removes AObj from the children and frees it, when AResult is 0.
    bool DelObj(int AResult, TBList *AObj)
    {
        if (AResult != 0)
            return false;
        if (Flist.removeOne(AObj)) {
            if (FNewObject == AObj)
                FNewObject = nullptr;
            delete AObj;
        }
        return true;
    }

protected:
    QList<TBList *> Flist;
    TBList *FOwner = nullptr;
    TBList *FNewObject = nullptr;
};
