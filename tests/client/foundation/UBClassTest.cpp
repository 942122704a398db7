#include "foundation/UBClass.h"
#include "foundation/UDataType.h"

#include <gtest/gtest.h>

namespace {

class TJob : public TBClass<RJobData>
{
public:
    using TBClass::TBClass;
};

// A manager that loads two objects and frees them when emptied.
class TJobManage : public TBListClass<TJob *>
{
public:
    explicit TJobManage(int *freed) : m_freed(freed) {}
    void InitAllData() override
    {
        for (int id = 1; id <= 2; ++id) {
            RJobData r;
            r.ID = id;
            FItems.append(new TJob(r));
        }
    }
    void ClearAllData() override
    {
        for (TJob *j : std::as_const(FItems)) {
            delete j;
            ++*m_freed;
        }
        FItems.clear();
    }

private:
    int *m_freed;
};

struct TDeptBase
{
};

int g_liveNodes = 0;

class TDept : public TBList<TDeptBase, RDeptData>
{
public:
    explicit TDept(int id) : TBList(makeDept(id)) { ++g_liveNodes; }
    ~TDept() override { --g_liveNodes; }

private:
    static RDeptData makeDept(int id)
    {
        RDeptData d;
        d.DeptID = id;
        return d;
    }
};

TEST(UBClassTest, RecordHolderCopiesAndEditsOnlyOnSuccess)
{
    RJobData r;
    r.ID = 3;
    r.JobName = "Guard";
    TJob job(r);
    r.JobName = "changed";
    EXPECT_EQ(job.Data().JobName, "Guard");  // a copy of its own
    EXPECT_FALSE(job.EditData(3, r));
    EXPECT_EQ(job.Data().JobName, "Guard");
    EXPECT_TRUE(job.EditData(0, r));
    EXPECT_EQ(job.Data().JobName, "changed");
    EXPECT_TRUE(TJob().Data().JobName.isEmpty());
}

TEST(UBClassTest, ListLoadsWhenCreatedAndChangesOnlyOnResultZero)
{
    int freed = 0;
    TJobManage *m = TBListClass<TJob *>::Create<TJobManage>(&freed);
    ASSERT_EQ(m->Count(), 2);
    EXPECT_EQ(m->NewObject(), nullptr);

    auto *a = new TJob;
    EXPECT_FALSE(m->AddObj(5, a));
    EXPECT_EQ(m->Count(), 2);
    EXPECT_EQ(m->NewObject(), nullptr);
    EXPECT_TRUE(m->AddObj(0, a));
    EXPECT_EQ(m->Count(), 3);
    EXPECT_EQ(m->Items(2), a);
    EXPECT_EQ(m->NewObject(), a);
    auto *b = new TJob;
    EXPECT_FALSE(m->AddObj(8, b));
    EXPECT_EQ(m->NewObject(), a);  // unchanged by the failed add
    delete b;

    TJob *first = m->Items(0);
    EXPECT_FALSE(m->DelObj(3, first));
    EXPECT_EQ(m->Count(), 3);
    EXPECT_TRUE(m->DelObj(0, first));
    EXPECT_EQ(m->Count(), 2);
    EXPECT_EQ(first->Data().ID, 1);  // still valid: the caller frees it
    delete first;

    TBListClass<TJob *>::Destroy(m);
    EXPECT_EQ(freed, 2);
}

TEST(UBClassTest, RecordListRemovesTheFirstEqualRecord)
{
    TBListClass<RHoliday> list;
    RHoliday h;
    h.HolidayID = 1;
    h.HolidayName = "New Year";
    RHoliday h2 = h;
    h2.HolidayID = 2;
    EXPECT_TRUE(list.AddObj(0, h));
    EXPECT_TRUE(list.AddObj(0, h2));
    EXPECT_TRUE(list.AddObj(0, h));
    EXPECT_EQ(list.NewObject(), h);
    RHoliday other = h;
    other.HolidayName = "different";
    EXPECT_TRUE(list.DelObj(0, other));  // nothing equal in every field
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(list.DelObj(0, h));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0), h2);
    list.ClearAllData();
    EXPECT_EQ(list.Count(), 0);
}

TEST(UBClassTest, TreeNodesOwnTheirChildren)
{
    g_liveNodes = 0;
    auto *root = new TDept(1);
    auto *child = new TDept(2);
    EXPECT_TRUE(root->AddObj(0, child));
    EXPECT_EQ(root->NewObject(), child);
    child->AddList(new TDept(3));
    child->AddList(new TDept(4));
    static_cast<TDept *>(child->List()[0])->AddList(new TDept(5));
    EXPECT_EQ(g_liveNodes, 5);

    auto *refused = new TDept(6);
    EXPECT_FALSE(root->AddObj(5, refused));
    EXPECT_EQ(root->NewObject(), nullptr);  // emptied although an earlier add had set it
    EXPECT_EQ(root->List().size(), 1);
    delete refused;

    EXPECT_FALSE(child->DelObj(1, child->List()[1]));
    EXPECT_EQ(g_liveNodes, 5);
    EXPECT_TRUE(child->DelObj(0, child->List()[1]));  // freed with it
    EXPECT_EQ(g_liveNodes, 4);
    EXPECT_EQ(child->List().size(), 1);

    delete root;  // every node below goes too
    EXPECT_EQ(g_liveNodes, 0);
}

}  // namespace
