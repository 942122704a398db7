// The camera list over TVideo on both engines: rows to records (type edge cases included),
// look-ups, the combo box and tree grid fillers, add (Location kept across a reload), edit and
// delete through the operator's answer, and a failing data layer that changes nothing.
#include "client/data/DataTestEnv.h"

#include "data/TMDHardware.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TVirtualStringTree.h"
#include "video/TAllVideoDev.h"

#include <QComboBox>

namespace {

// Runs each camera list test once per engine, the test parameter being handed to env.Start. SetUp
// starts the environment and connects the data system; a test then puts rows into TVideo through
// the peer connection, calls Load to build the list from them, and compares list, table and
// controls. Rows have to be inserted before Load to appear in the list. The list pointer belongs
// to the fixture and is released in TearDown, whereas the OperatorMessage handler is shared beyond
// the fixture, so tests that set one clear it at their end.
class AllVideoDevTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown still runs, with list still null.
        ASSERT_TRUE(env.Start(GetParam()));
        ASSERT_TRUE(GetDataSystem()->Connect());
    }
    void TearDown() override
    {
        // Deleting null does nothing, so this also suits a test that never called Load. The
        // exchange leaves no dangling pointer behind.
        delete std::exchange(list, nullptr);
        delete GetMDHardware();
    }
    // The type is filled in first, then name and location in one call, so a percent sign followed
    // by a digit in the name is not taken for a placeholder.
    void Insert(const QString &name, int type, const QString &location = QString())
    {
        env.PeerExec(QStringLiteral("insert into TVideo (username, password, VideoType, connectType, ip, Port, subnet, "
                                    "gateway, mac, FileName, VideoName, Location, Enable) values ('u', 'p', %1, 257, "
                                    "'10.0.0.5', 8000, '255.0.0.0', '10.0.0.1', 'aa', 'f', '%2', '%3', true)")
                         .arg(type)
                         .arg(name, location));
    }
    // Overwrites list without freeing it, so a test that loads a second time deletes the first
    // list beforehand.
    void Load() { list = TBListClass<TVideoDev *>::Create<TAllVideoDev>(); }
    QStringList Names() const
    {
        QStringList out;
        for (TVideoDev *d : list->List())
            out << d->Data().VideoName;
        return out;
    }

    // As a member it outlives TearDown, so the deletes there run while the environment still
    // exists.
    vmtest::DataEnv env;
    TAllVideoDev *list = nullptr;
};

TEST_P(AllVideoDevTest, RowsBecomeRecordsInOrderWithTheTypeRules)
{
    // The types sit on the edges of the conversion: 15 is kept as Oskel, 16 is over the limit and
    // becomes F613, and -1 keeps its low byte, 255. The limit is therefore judged on the signed
    // number; 255 would otherwise count as above 15.
    Insert(QStringLiteral("A"), 15, QStringLiteral("rtsp://x"));
    Insert(QStringLiteral("B"), 16);
    Insert(QStringLiteral("C"), -1);
    Insert(QStringLiteral("D"), 11);
    Load();
    ASSERT_EQ(list->Count(), 4);
    EXPECT_EQ(Names(), (QStringList{"A", "B", "C", "D"}));
    const RCameraInfo &a = list->Items(0)->Data();
    EXPECT_EQ(a.index, 0);
    EXPECT_GT(a.VideoID, 0);
    EXPECT_EQ(a.UserName, QStringLiteral("u"));
    EXPECT_EQ(a.PassWord, QStringLiteral("p"));
    EXPECT_EQ(a.VideoType, Oskel);
    EXPECT_EQ(int(a.ConnectType), 1); // low 8 bits of 257
    EXPECT_EQ(a.IP, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(a.Port, 8000);
    EXPECT_EQ(a.subnet, QStringLiteral("255.0.0.0"));
    EXPECT_EQ(a.gateway, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(a.mac, QStringLiteral("aa"));
    EXPECT_EQ(a.FileName, QStringLiteral("f"));
    EXPECT_EQ(a.Location, QStringLiteral("rtsp://x"));
    EXPECT_TRUE(a.Enable);
    EXPECT_EQ(list->Items(1)->Data().VideoType, F613);        // above 15
    EXPECT_EQ(int(list->Items(2)->Data().VideoType), 0xFF);   // low 8 bits of -1
    EXPECT_EQ(list->Items(3)->Data().VideoType, vide1);
    EXPECT_EQ(list->Items(3)->Data().index, 3);

    RCameraInfo found;
    found.VideoName = QStringLiteral("kept");
    // A hit replaces the whole record, so the name set beforehand must give way to the one from
    // the table.
    list->GeTVideoDev(a.VideoID, found);
    EXPECT_EQ(found.VideoName, QStringLiteral("A"));
    EXPECT_EQ(list->GeTVideoDevByID(a.VideoID), list->Items(0));
    RCameraInfo missing;
    // A value other than 0, so that the 0 expected below can only come from the call. On a miss
    // the id is cleared and the name stays, which makes VideoID the field a caller has to test.
    missing.VideoID = 77;
    missing.VideoName = QStringLiteral("kept");
    list->GeTVideoDev(99999, missing);
    EXPECT_EQ(missing.VideoID, 0);
    EXPECT_EQ(missing.VideoName, QStringLiteral("kept"));
    EXPECT_EQ(list->GeTVideoDevByID(99999), nullptr);

    QComboBox box;
    // True puts an extra entry with data -1 ahead of the four cameras, which makes five, and
    // asking for id -1 selects it.
    list->ShowVideo(true, -1, &box);
    ASSERT_EQ(box.count(), 5);
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(box.itemData(0).toInt(), -1);
    EXPECT_EQ(box.itemText(1), QStringLiteral("A"));
    EXPECT_EQ(box.itemData(1).toInt(), a.VideoID);
    // The same box is filled again: 4 entries rather than 9 show that the old ones are removed
    // first.
    list->ShowVideo(false, list->Items(2)->Data().VideoID, &box);
    EXPECT_EQ(box.count(), 4);
    EXPECT_EQ(box.currentText(), QStringLiteral("C"));
    // An id that is not in the list leaves nothing selected instead of falling back to the first
    // camera.
    list->ShowVideo(false, 99999, &box);
    EXPECT_EQ(box.currentIndex(), -1);

    TVirtualStringTree tree;
    list->ShowInVTV(&tree);
    ASSERT_EQ(tree.Model()->RootNodeCount(), 4u);
    const TVirtualNode *first = tree.Model()->GetFirst();
    EXPECT_EQ(first->CheckType, ctCheckBox);
    // Checked before the next line dereferences the node's data.
    ASSERT_NE(first->GetData<RCameraInfo>(), nullptr);
    EXPECT_EQ(first->GetData<RCameraInfo>()->VideoName, QStringLiteral("A"));
}

TEST_P(AllVideoDevTest, AnEmptyTableGivesAnEmptyListAndTree)
{
    Load();
    EXPECT_EQ(list->Count(), 0);
    TVirtualStringTree tree;
    // A leftover node, to show that the tree is cleared even when there is no camera to add.
    tree.Model()->AddChild(nullptr, 1);
    list->ShowInVTV(&tree);
    EXPECT_EQ(tree.Model()->RootNodeCount(), 0u);
}

TEST_P(AllVideoDevTest, AddEditAndDeleteChangeTableAndListTogether)
{
    Load();
    RCameraInfo cam;
    cam.VideoName = QStringLiteral("Yard");
    cam.VideoType = Oskel;
    cam.Location = QStringLiteral("rtsp://cam/1");
    cam.Enable = true;
    ASSERT_TRUE(list->AddVideo(cam));
    // AddVideo writes the new row's id back into the caller's record, and the list entry carries
    // the same id without a reload.
    EXPECT_GT(cam.VideoID, 0);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Items(0)->Data().VideoID, cam.VideoID);

    TVideoDev *dev = list->Items(0);
    // Starts as a full copy of the record, so the name is the only difference handed to the edit.
    RCameraInfo changed = dev->Data();
    changed.VideoName = QStringLiteral("Back yard");
    ASSERT_TRUE(dev->EdiTVideoDev(changed));
    EXPECT_EQ(dev->Data().VideoName, QStringLiteral("Back yard"));

    // A reload sees what was added and edited, Location included.
    delete std::exchange(list, nullptr);
    Load();
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Items(0)->Data().VideoName, QStringLiteral("Back yard"));
    EXPECT_EQ(list->Items(0)->Data().Location, QStringLiteral("rtsp://cam/1"));

    // The question names the kind and the camera; No touches nothing, Yes deletes.
    QStringList asked;
    // The handler captures this by reference, so setting it to true later changes the reply
    // without installing another handler.
    bool answer = false;
    OperatorMessage::SetHandler([&](OperatorMessage::Icon, OperatorMessage::Buttons b, const QString &, const QString &t) {
        EXPECT_EQ(b, OperatorMessage::Buttons::YesNo);
        asked << t;
        return answer;
    });
    EXPECT_FALSE(list->DeleteVideo(list->Items(0)));
    EXPECT_EQ(list->Count(), 1);
    // Counted over the peer connection, so the table itself is checked and not the list's view of
    // it.
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TVideo")).toInt(), 1);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].endsWith(QStringLiteral(" Back yard?"))) << asked[0].toStdString();
    EXPECT_TRUE(asked[0].contains(GetAppLanguage()->GetLanguageStr(141)));
    answer = true;
    EXPECT_TRUE(list->DeleteVideo(list->Items(0)));
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TVideo")).toInt(), 0);
    // The handler refers to local variables of this test, so it is removed before they go out of
    // scope.
    OperatorMessage::SetHandler({});
}

TEST_P(AllVideoDevTest, AFailingDataLayerLeavesListAndObjectUnchanged)
{
    Insert(QStringLiteral("A"), 15);
    Load();
    ASSERT_EQ(list->Count(), 1);
    TVideoDev *dev = list->Items(0);
    // A copy, not a reference, so a failed edit could not alter it along with the object.
    const RCameraInfo before = dev->Data();
    // Answers Yes, so that DeleteVideo gets past its question and fails at the data layer rather
    // than at the operator.
    OperatorMessage::SetHandler([](auto, auto, const QString &, const QString &) { return true; });
    // Dropped only after Load, so the list still holds A while the table behind it is gone.
    env.PeerExec(QStringLiteral("drop table TVideo"));
    env.ClosePeer();

    RCameraInfo cam;
    cam.VideoName = QStringLiteral("New");
    EXPECT_FALSE(list->AddVideo(cam));
    EXPECT_EQ(cam.VideoID, 0);
    RCameraInfo changed = before;
    changed.VideoName = QStringLiteral("Changed");
    EXPECT_FALSE(dev->EdiTVideoDev(changed));
    EXPECT_EQ(dev->Data().VideoName, QStringLiteral("A"));
    EXPECT_FALSE(list->DeleteVideo(dev));
    ASSERT_EQ(list->Count(), 1);
    // The same pointer, not merely an equal record: after a failed delete the object is neither
    // freed nor replaced, and dev stays usable.
    EXPECT_EQ(list->Items(0), dev);
    // A list loaded now is empty rather than half-made.
    TAllVideoDev *fresh = TBListClass<TVideoDev *>::Create<TAllVideoDev>();
    EXPECT_EQ(fresh->Count(), 0);
    delete fresh;
    OperatorMessage::SetHandler({});
}

// The values 0 and 1 select the engine in SetUp. The generated names become part of the test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Engines, AllVideoDevTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace
