#include <gtest/gtest.h>

#include "foundation/ShowObjInVTV.h"
#include "foundation/TVirtualStringTree.h"
#include "foundation/UDataType.h"
#include "foundation/VTVExport.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A tree: A (tri-state) with children A1, A2 (tri-state), A2 with A2a, A2b; R1, R2, R3 radio
// buttons under B; A1 disabled.
struct Sample
{
    TVTVModel m;
    TVirtualNode *A, *A1, *A2, *A2a, *A2b, *B, *R1, *R2, *R3;
    Sample()
    {
        m.AddColumn(QStringLiteral("Name"));
        auto add = [this](TVirtualNode *parent, const char *text, TCheckType type) {
            TVirtualNode *n = m.AddChild(parent, QString::fromLatin1(text));
            n->Texts << QString::fromLatin1(text);
            n->CheckType = type;
            return n;
        };
        A = add(nullptr, "A", ctTriStateCheckBox);
        A1 = add(A, "A1", ctTriStateCheckBox);
        A2 = add(A, "A2", ctTriStateCheckBox);
        A2a = add(A2, "A2a", ctTriStateCheckBox);
        A2b = add(A2, "A2b", ctTriStateCheckBox);
        B = add(nullptr, "B", ctNone);
        R1 = add(B, "R1", ctRadioButton);
        R2 = add(B, "R2", ctRadioButton);
        R3 = add(B, "R3", ctRadioButton);
        m.SetEnabled(A1, false);
    }
};

} // namespace

TEST(TVTVModel, WalksInDisplayOrderAndKeepsData)
{
    Sample s;
    QStringList order;
    for (TVirtualNode *n = s.m.GetFirst(); n; n = s.m.GetNext(n))
        order << *n->GetData<QString>();
    EXPECT_EQ(order.join(','), QStringLiteral("A,A1,A2,A2a,A2b,B,R1,R2,R3"));
    QStringList back;
    for (TVirtualNode *n = s.m.GetLast(); n; n = s.m.GetPrevious(n))
        back << *n->GetData<QString>();
    EXPECT_EQ(back.join(','), QStringLiteral("R3,R2,R1,B,A2b,A2a,A2,A1,A"));
    EXPECT_EQ(s.m.TotalCount(), 9u);
    EXPECT_EQ(s.m.RootNodeCount(), 2u);
    EXPECT_EQ(s.A2a->Level(), 2);
    EXPECT_EQ(s.m.NodeOf(s.m.IndexOf(s.A2b)), s.A2b);
}

TEST(TVTVModel, OperatorChecksFollowTriStateRadioAndDisabledRules)
{
    Sample s;
    // Checking a leaf makes its parents mixed.
    s.m.UserCheck(s.A2a, csCheckedNormal);
    EXPECT_EQ(s.A2->CheckState, csMixedNormal);
    EXPECT_EQ(s.A->CheckState, csMixedNormal);
    // Checking the top checks the subtree, except the disabled node.
    s.m.UserCheck(s.A, csCheckedNormal);
    EXPECT_EQ(s.A2b->CheckState, csCheckedNormal);
    EXPECT_EQ(s.A1->CheckState, csUncheckedNormal);
    // A disabled node refuses the operator.
    s.m.UserCheck(s.A1, csCheckedNormal);
    EXPECT_EQ(s.A1->CheckState, csUncheckedNormal);
    EXPECT_FALSE(s.m.flags(s.m.IndexOf(s.A1)) & Qt::ItemIsEnabled);
    // Through the item model, as a view does it.
    s.m.setData(s.m.IndexOf(s.A2), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(s.A2a->CheckState, csUncheckedNormal);
    EXPECT_EQ(s.A->CheckState, csUncheckedNormal);
    // Radio buttons: one of the siblings at a time.
    int checkedEvents = 0;
    QObject::connect(&s.m, &TVTVModel::Checked, [&](TVirtualNode *) { ++checkedEvents; });
    s.m.UserCheck(s.R1, csCheckedNormal);
    s.m.UserCheck(s.R3, csCheckedNormal);
    EXPECT_EQ(s.R1->CheckState, csUncheckedNormal);
    EXPECT_EQ(s.R3->CheckState, csCheckedNormal);
    EXPECT_EQ(checkedEvents, 2);
    EXPECT_EQ(s.m.data(s.m.IndexOf(s.R3), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(s.m.data(s.m.IndexOf(s.B), Qt::CheckStateRole).isValid());
    // Direct state changes raise no check event.
    s.m.SetCheckState(s.R2, csCheckedNormal);
    EXPECT_EQ(checkedEvents, 2);
}

TEST(ShowObjInVTV, ListsAndTreesFillTheGrid)
{
    struct Area
    {
    };
    // A list of records: node data hold copies.
    TBListClass<RJobData> jobs;
    jobs.AddObj(0, RJobData{0, 7, QStringLiteral("Guard")});
    jobs.AddObj(0, RJobData{1, 9, QStringLiteral("Clerk")});
    TVTVModel m;
    m.AddChild(nullptr);
    ShowObjInVTV(jobs, &m);
    ASSERT_EQ(m.RootNodeCount(), 2u);
    jobs.Items(0).JobName = QStringLiteral("changed");
    EXPECT_EQ(m.GetFirst()->GetData<RJobData>()->JobName, QStringLiteral("Guard"));
    EXPECT_EQ(m.GetLast()->GetData<RJobData>()->ID, 9);
    // A list of objects: node data hold the references.
    TBClass<RJobData> a(RJobData{0, 1, QStringLiteral("A")});
    TBListClass<TBClass<RJobData> *> objects;
    objects.AddObj(0, &a);
    ShowObjInVTV(objects, &m);
    ASSERT_EQ(m.RootNodeCount(), 1u);
    EXPECT_EQ(*m.GetFirst()->GetData<TBClass<RJobData> *>(), &a);
    TBListClass<RJobData> none;
    ShowObjInVTV(none, &m);
    EXPECT_EQ(m.TotalCount(), 0u);

    // A three-level tree: every node collapsed with a tri-state box, depth first.
    auto area = [](int id, const char *name) {
        RAreaData r;
        r.AreaID = id;
        r.AreaName = QString::fromLatin1(name);
        return r;
    };
    auto *root = new TBList<Area, RAreaData>(RAreaData{});
    auto *l1 = new TBList<Area, RAreaData>(area(10, "Site"));
    auto *l2 = new TBList<Area, RAreaData>(area(11, "Hall"));
    auto *l3 = new TBList<Area, RAreaData>(area(12, "Room"));
    auto *l1b = new TBList<Area, RAreaData>(area(13, "Annex"));
    root->AddList(l1);
    l1->AddList(l2);
    l2->AddList(l3);
    root->AddList(l1b);
    TVTVModel t;
    TVirtualNode *top = t.AddChild(nullptr);
    ShowObjInVTV(*root, top, &t, 0);
    QStringList names;
    for (TVirtualNode *n = t.GetNext(top); n; n = t.GetNext(n)) {
        names << n->GetData<RAreaData>()->AreaName;
        EXPECT_EQ(n->CheckType, ctTriStateCheckBox);
        EXPECT_FALSE(n->Expanded);
    }
    EXPECT_EQ(names.join(','), QStringLiteral("Site,Hall,Room,Annex"));
    EXPECT_EQ(t.GetLast()->Level(), 1);
    delete root;
}

TEST(TVTVModel, SortsEveryLevelAndRenders)
{
    TVTVModel m;
    m.AddColumn(QStringLiteral("Name"));
    m.AddColumn(QStringLiteral("Hidden"));
    m.SetColumnVisible(1, false);
    for (const char *t : {"b", "c", "a"}) {
        TVirtualNode *n = m.AddChild(nullptr);
        n->Texts << QString::fromLatin1(t) << QStringLiteral("x");
        for (const char *c : {"2", "1"})
            m.AddChild(n)->Texts << QString::fromLatin1(c) << QStringLiteral("y");
    }
    m.SortTree(0, sdAscending);
    EXPECT_EQ(m.ContentToText(QLatin1Char('\t')),
              QStringLiteral("Name\r\na\r\n1\r\n2\r\nb\r\n1\r\n2\r\nc\r\n1\r\n2\r\n"));
    m.SortTree(0, sdDescending);
    EXPECT_EQ(m.Text(m.GetFirst(), 0), QStringLiteral("c"));
    m.GetFirst()->Texts[0] = QStringLiteral("<&>");
    EXPECT_TRUE(m.ContentToHTML().contains(QStringLiteral("<td>&lt;&amp;&gt;</td>")));
    EXPECT_TRUE(m.ContentToRTF().startsWith("{\\rtf1"));
}

TEST(SaveVTVData, WritesEachExportKind)
{
    QTemporaryDir dir;
    TVirtualStringTree vtv;
    vtv.Model()->AddColumn(QStringLiteral("Col"));
    vtv.Model()->AddColumn(QStringLiteral("门"));
    TVirtualNode *n = vtv.Model()->AddChild(nullptr);
    n->Texts << QStringLiteral("1") << QStringLiteral("开门");
    auto read = [](const QString &f) {
        QFile file(f);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    ASSERT_TRUE(SaveVTVData(dir.filePath(QStringLiteral("r.old")), 4, &vtv, false));
    const QByteArray xls = read(dir.filePath(QStringLiteral("r.xls")));
    EXPECT_TRUE(xls.startsWith(QByteArray("\xFF\xFE"
                                          "C\0o\0l\0\t\0",
                                          10)));
    ASSERT_TRUE(SaveVTVData(dir.filePath(QStringLiteral("report")), 3, &vtv, false));
    const QByteArray html = read(dir.filePath(QStringLiteral("report.html")));
    EXPECT_TRUE(html.contains("<title>Data export</title>"));
    EXPECT_TRUE(html.contains(QStringLiteral("开门").toUtf8()));
    ASSERT_TRUE(SaveVTVData(dir.filePath(QStringLiteral("report.old")), 3, &vtv, false));
    EXPECT_NE(read(dir.filePath(QStringLiteral("report.old"))), QByteArray("<missing>"));
    ASSERT_TRUE(SaveVTVData(dir.filePath(QStringLiteral("t")), 2, &vtv, false));
    EXPECT_TRUE(read(dir.filePath(QStringLiteral("t.txt"))).contains("\xBF\xAA\xC3\xC5")); // GBK of 开门
    EXPECT_FALSE(SaveVTVData(dir.filePath(QStringLiteral("p")), 5, &vtv, false));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("p"))));
}

TEST(TVirtualStringTree, ViewFollowsTheModel)
{
    Sample s;
    TVirtualStringTree vtv;
    TVTVModel &m = *vtv.Model();
    m.AddColumn(QStringLiteral("Name"), 120);
    TVirtualNode *top = m.AddChild(nullptr);
    TVirtualNode *child = m.AddChild(top);
    m.SetExpanded(top, true);
    EXPECT_TRUE(vtv.isExpanded(m.IndexOf(top)));
    m.BeginUpdate();
    m.SetVisible(child, false);
    m.SetSelected(top, true);
    EXPECT_FALSE(vtv.isRowHidden(0, m.IndexOf(top))); // only at the end of the update
    m.EndUpdate();
    EXPECT_TRUE(vtv.isRowHidden(0, m.IndexOf(top)));
    EXPECT_TRUE(vtv.selectionModel()->isSelected(m.IndexOf(top)));
    EXPECT_EQ(vtv.columnWidth(0), 120);
    m.SetColumnVisible(0, false);
    EXPECT_TRUE(vtv.isColumnHidden(0));
    vtv.collapse(m.IndexOf(top));
    EXPECT_FALSE(top->Expanded);
}
