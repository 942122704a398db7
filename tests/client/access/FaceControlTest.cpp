// The face terminal controller and the merge on both engines, against the fake terminal
// library: the matching's edge cases, the merge (listed and confirmed first; duplicates skipped
// and listed; a break adds no one; an empty list), reading a terminal into the merge dialog
// (with its picture), and downloads that remove, write and stop after eleven failures in a row.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <iostream>

#include "AccessTestEnv.h"
#include "FakeXF.h"
#include "access/EmpDownload.h"
#include "access/FaceMerge.h"
#include "access/TAllEmployee.h"
#include "access/TFaceControl.h"
#include "access/TFrmFaceList.h"
#include "client/data/WaitUntil.h"
#include "controllers/TAllKVControl.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TVirtualStringTree.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

using namespace vmtest;

namespace {

XF_RFace face(int id, const char *code, const char *name, const char *card)
{
    return XF_RFace{id, QString::fromUtf8(code), QString::fromUtf8(name), QStringLiteral("D"), QString::fromLatin1(card)};
}

REmpData empRec(int id, const char *code, bool deleted = false)
{
    REmpData d;
    d.Emp.EmployeeID = id;
    d.Emp.EmployeeCode = QString::fromUtf8(code);
    d.Emp.Deleted = deleted;
    return d;
}

QString row(int id, const char *code, const char *name, const char *card, bool deleted = false, bool enabled = true)
{
    return QStringLiteral("INSERT INTO TEmployee (EmployeeID, EmployeeCode, EmployeeName, CardNo, pin, ACCESSID, "
                          "Deleted, EmpEnable) VALUES (%1, '%2', '%3', '%4', '', 1, %5, %6);")
        .arg(id)
        .arg(QString::fromUtf8(code), QString::fromUtf8(name), QString::fromLatin1(card))
        .arg(deleted ? "TRUE" : "FALSE")
        .arg(enabled ? "TRUE" : "FALSE");
}

struct Box
{
    OperatorMessage::Icon Icon;
    QString Text;
};

class FaceControlTest : public AccessTest
{
protected:
    void SetUp() override
    {
        AccessTest::SetUp();
        ASSERT_TRUE(FakeXF::Get().Reset) << "VM_FAKE_XFSDK does not name the fake library";
        UnloadFaceSDK();
        ASSERT_TRUE(LoadFaceSDK(QString::fromLocal8Bit(FakeXF::Path())));
        FakeXF::Get().Reset();
        OperatorMessage::SetHandler([this](OperatorMessage::Icon icon, OperatorMessage::Buttons, const QString &,
                                           const QString &text) {
            boxes.push_back({icon, text});
            return confirm;
        });
    }
    void TearDown() override
    {
        FreeFrmFaceList();
        control.reset();
        FakeXF::Get().Drain();
        UnloadFaceSDK();
        OperatorMessage::SetHandler({});
        delete std::exchange(AllEmployee, nullptr);
        AccessTest::TearDown();
    }
    void Employees(const QStringList &rows)
    {
        Exec(rows);
        SyncIdentity();
        LoadAccess();
        AllEmployee = TAllEmployee::Create();
    }
    // A connected face controller whose client holds the terminal's users.
    void Terminal(const QList<XF_RFace> &users)
    {
        for (const XF_RFace &u : users)
            FakeXF::Get().AddUser(uint32_t(u.dwID), CodePage936::encode(u.Code).constData(),
                                  CodePage936::encode(u.Name).constData(), u.CardNo.toLatin1().constData(),
                                  CodePage936::encode(u.Dept).constData());
        RControl r;
        r.ControlID = 40;
        r.ControlName = QStringLiteral("Face1");
        r.ControlType = KVFace;
        r.ByIP = true;
        r.Enabled = true;
        r.IP = QStringLiteral("127.0.0.1");
        r.Port = 5005;
        control = std::make_unique<TFaceControl>(r);
        // Waits that a busy machine never exceeds for a reply the fake sends at once.
        control->Face()->Waits = TFace::TWaits{15000, 15000, 15000, 15000, 15000, 15000, 15000, 15000, 2000};
        control->Connect();
        ASSERT_TRUE(control->Face()->Connected());
    }
    QVariant Emp(const char *code, const char *column)
    {
        return Value(QStringLiteral("select %1 from TEmployee where EmployeeCode = '%2' order by EmployeeID")
                         .arg(QLatin1String(column), QString::fromUtf8(code)));
    }
    int count(const char *where)
    {
        return Value(QStringLiteral("select count(*) from TEmployee where %1").arg(QLatin1String(where))).toInt();
    }
    std::unique_ptr<TFaceControl> control;
    std::vector<Box> boxes;
    bool confirm = true;
};

} // namespace

TEST(FaceMatch, CodesDeletedEmployeesAndDuplicates)
{
    const QList<XF_RFace> faces = {face(1, "E1", "A", "1"), face(2, "E2", "B", "2"), face(3, "E2", "B2", "3"),
                                   face(4, "E9", "C", "4"), face(5, "张3", "D", "5")};
    const QList<REmpData> emps = {empRec(1, "E1"), empRec(2, "E2", true), empRec(3, "E5"), empRec(4, "张3")};
    const RFaceMatch m = MatchFaces(faces, emps);
    ASSERT_EQ(m.Same.size(), 3);
    EXPECT_EQ(m.Same[0].faceData.dwID, 1);
    EXPECT_EQ(m.Same[1].faceData.dwID, 2) << "the first user of a code";
    EXPECT_TRUE(m.Same[1].Emp.Emp.Deleted) << "deleted employees are matched";
    EXPECT_EQ(m.Same[2].Emp.Emp.EmployeeCode, QStringLiteral("张3")) << "codes compared in code page 936 form";
    QList<int> only;
    for (const REmpFaceSame &r : m.FaceOnly) {
        only << r.faceData.dwID;
        EXPECT_EQ(r.Emp.Emp.EmployeeID, -1);
    }
    EXPECT_EQ(only, (QList<int>{2, 3, 4})) << "a code held only by a deleted employee is in both lists";
    EXPECT_EQ(m.Same[2].index, 3);
    EXPECT_TRUE(MatchFaces({}, emps).Same.isEmpty());
}

// The timer's check against a terminal that takes the connect and never answers: each check
// waits out the connect's 300 ms on the check thread while the window goes on (a dropped check
// measured); once the terminal
// answers, a check connects it. A DisConnect while a check's connect is under way leaves the
// terminal disconnected.
TEST(FaceCheck, UnansweringTerminalNeverHoldsTheWindow)
{
    FakeXF &fake = FakeXF::Get();
    ASSERT_TRUE(fake.Reset) << "VM_FAKE_XFSDK does not name the fake library";
    UnloadFaceSDK();
    ASSERT_TRUE(LoadFaceSDK(QString::fromLocal8Bit(FakeXF::Path())));
    RControl r;
    r.ControlID = 41;
    r.ControlType = KVFace;
    r.ByIP = true;
    r.Enabled = true;
    r.IP = QStringLiteral("127.0.0.1");
    r.Port = 5005;
    const auto connects = [&] {
        const QStringList lines = fake.Lines();
        return std::count_if(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith(u"Connect "); });
    };
    QElapsedTimer sinceTick;
    qint64 maxGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { maxGap = std::max(maxGap, sinceTick.restart()); });
    {
        fake.Reset();
        for (int i = 0; i < 3; ++i)
            fake.Script("Connect", XFDrop, 0); // Connect's own attempt, then two checks'
        auto control = std::make_unique<TFaceControl>(r);
        control->Connect();
        EXPECT_FALSE(control->Face()->Connected());
        // Measured from the end of the first check on (under the thread sanitizer the first
        // hand-back from another thread costs the sanitizer's own set-up).
        ASSERT_TRUE(WaitUntil([&] { return control->Checking(); }, TFaceControl::CheckInterval + 5000));
        ASSERT_TRUE(WaitUntil([&] { return !control->Checking(); }, 5000));
        sinceTick.start();
        ticker.start(10);
        ASSERT_TRUE(WaitUntil([&] { return control->FLink.load(); }, 3 * TFaceControl::CheckInterval + 5000))
            << "no check connected the terminal once it answered";
        ticker.stop();
        EXPECT_TRUE(control->Face()->Connected());
        EXPECT_EQ(connects(), 4);
        EXPECT_LT(maxGap, 150) << "a check held the window for " << maxGap << " ms";
    }
    fake.Drain();
    {
        fake.Reset();
        fake.Script("Connect", XFDrop, 0);
        fake.Script("Connect", XFLate, 250); // answered within the wait, after the DisConnect
        auto control = std::make_unique<TFaceControl>(r);
        control->Connect();
        ASSERT_TRUE(WaitUntil([&] { return control->Checking(); }, TFaceControl::CheckInterval + 5000));
        control->DisConnect();
        ASSERT_TRUE(WaitUntil([&] { return !control->Checking(); }, 5000));
        EXPECT_EQ(connects(), 2);
        EXPECT_EQ(fake.Lines().filter(QStringLiteral("DisConnect ")).size(), 1);
        EXPECT_FALSE(control->Face()->Connected()) << "a check that ended after DisConnect left it connected";
        EXPECT_FALSE(control->FLink.load());
        EXPECT_FALSE(control->CheckTimer().isActive());
    }
    fake.Drain();
    UnloadFaceSDK();
}

TEST_P(FaceControlTest, MergeListsConfirmsSkipsDuplicatesAndRestores)
{
    Employees({row(1, "E1", "Alice", "1001"), row(2, "E2", "Bob", "1002", true), row(3, "E3", "Carl", "1003"),
               row(4, "E4", "Dora", "1004", false, false)});
    Terminal({face(1, "E1", "Alice", "1001"), face(2, "E2", "Bobby", "2002"), face(3, "E3", "Carlos", "1001"),
              face(4, "E7", "Gus", "1007"), face(5, "E8", "Hal", "1003"), face(6, "E9", "Ida", "1009"),
              face(7, "E9", "Ivy", "1019")});
    ASSERT_TRUE(control->Face()->XFGetAllUsers());
    ASSERT_EQ(control->Face()->FacesNum(), 7);
    const TDateTime aliceStamp = AllEmployee->GetEmployeeByCode(QStringLiteral("E1"))->Data().Emp.TimeStamp;

    TFrmFaceList *d = GetFrmFaceList();
    d->Face = control->Face();
    d->FaceControl = control.get();
    d->show();
    EXPECT_EQ(d->LabelFace->text(), QStringLiteral("Face1"));
    EXPECT_EQ(d->LabelSameNum->text(), QStringLiteral("3"));
    EXPECT_EQ(d->LabelFaceonlyNum->text(), QStringLiteral("5")) << "E2 (deleted), E7, E8, E9, E9";

    // Declined: nothing is written.
    confirm = false;
    d->ButtonSave->click();
    ASSERT_GE(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Icon, OperatorMessage::Icon::Question);
    for (const char *listed : {"E2", "E3", "E7", "E8", "E9", "恢复"})
        EXPECT_TRUE(boxes[0].Text.contains(QString::fromUtf8(listed))) << listed;
    EXPECT_FALSE(boxes[0].Text.contains(QStringLiteral("E1:"))) << "unchanged employees are not listed";
    EXPECT_EQ(count("1 = 1"), 4);
    EXPECT_TRUE(Emp("E2", "Deleted").toBool());

    confirm = true;
    boxes.clear();
    d->ButtonSave->click();
    EXPECT_TRUE(d->ButtonSave->isVisible() && !d->ButtonBreak->isVisible());
    EXPECT_EQ(AllEmployee->GetEmployeeByCode(QStringLiteral("E1"))->Data().Emp.TimeStamp, aliceStamp)
        << "an employee equal to his terminal user is not written";
    EXPECT_FALSE(Emp("E2", "Deleted").toBool()) << "restored";
    EXPECT_EQ(Emp("E2", "EmployeeName").toString(), QStringLiteral("Bobby"));
    EXPECT_EQ(AllEmployee->GetEmployeeByCode(QStringLiteral("E2"))->Data().Emp.CardNo, QStringLiteral("2002"));
    EXPECT_EQ(count("EmployeeCode = 'E2'"), 1) << "the restored employee's user is not added again";
    EXPECT_EQ(Emp("E3", "EmployeeName").toString(), QStringLiteral("Carl")) << "card 1001 belongs to E1";
    EXPECT_EQ(Emp("E7", "EmployeeName").toString(), QStringLiteral("Gus"));
    EXPECT_EQ(Emp("E7", "ACCESSID").toInt(), 1) << "as every new employee";
    EXPECT_EQ(AllEmployee->GetEmployeeByCode(QStringLiteral("E7"))->Data().Emp.CardNo, QStringLiteral("1007"));
    EXPECT_EQ(count("EmployeeCode = 'E8'"), 0) << "card 1003 belongs to E3";
    EXPECT_EQ(count("EmployeeCode = 'E9'"), 1);
    EXPECT_EQ(Emp("E9", "EmployeeName").toString(), QStringLiteral("Ida"));
    const QStringList skipped = d->LastResult.Skipped;
    EXPECT_EQ(skipped.size(), 3) << skipped.join('|').toStdString();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].Icon, OperatorMessage::Icon::Information);
    EXPECT_TRUE(boxes[1].Text.startsWith(GetAppLanguage()->GetLanguageStr(490)));
    for (const char *code : {"E3", "E8", "E9"})
        EXPECT_TRUE(boxes[1].Text.contains(QString::fromLatin1(code))) << code;
    d->hide();
}

TEST_P(FaceControlTest, BreakDuringEmployeePassAddsNoOneAndEmptyListOnlyFinishes)
{
    Employees({row(1, "E1", "Alice", "1001"), row(2, "E2", "Bob", "1002")});
    Terminal({face(1, "E1", "Alicia", "1001"), face(2, "E2", "Bobby", "1002"), face(3, "E5", "New", "1005")});
    ASSERT_TRUE(control->Face()->XFGetAllUsers());
    int steps = 0;
    const RFaceMergeResult r = RunFaceMerge(
        control->Face()->FaceList(), *AllEmployee, [&] { return steps >= 1; }, [&] { ++steps; });
    EXPECT_TRUE(r.Broken);
    EXPECT_EQ(r.Added, 0);
    EXPECT_EQ(count("1 = 1"), 2);
    EXPECT_EQ(Emp("E1", "EmployeeName").toString(), QStringLiteral("Alicia")) << "the one before the break";
    EXPECT_EQ(Emp("E2", "EmployeeName").toString(), QStringLiteral("Bob"));

    control->Face()->ResetDataList();
    TFrmFaceList *d = GetFrmFaceList();
    d->Face = control->Face();
    d->FaceControl = control.get();
    d->show();
    EXPECT_EQ(d->LabelSameNum->text(), QStringLiteral("0"));
    EXPECT_EQ(d->LabelFaceonlyNum->text(), QStringLiteral("0"));
    d->ButtonSave->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, GetAppLanguage()->GetLanguageStr(490));
    d->hide();
}

TEST_P(FaceControlTest, ReadingATerminalOpensTheMergeDialog)
{
    Employees({row(1, "E1", "Alice", "1001"), row(2, "E2", "Bob", "1002")});
    Terminal({face(1, "E1", "Alice", "1001"), face(2, "E5", "王五", "1005"), face(3, "E6", "Fay", "1006")});
    const QByteArray photo("\xFF\xD8photo");
    FakeXF::Get().SetUserResource("E5", 1, reinterpret_cast<const uint8_t *>(photo.constData()), uint32_t(photo.size()));
    bool done = false;
    control->OnJobDone = [&] { done = true; };
    ASSERT_TRUE(control->ReadFaces());
    EXPECT_FALSE(control->ReadFaces()) << "one job at a time";
    ASSERT_TRUE(WaitUntil([&] { return done; }, 60000));
    TFrmFaceList *d = GetFrmFaceList();
    ASSERT_TRUE(d->isVisible());
    EXPECT_FALSE(d->isModal());
    EXPECT_EQ(d->MVTV->Model()->RootNodeCount(), 1u);
    EXPECT_EQ(d->VTV2->Model()->RootNodeCount(), 2u);
    EXPECT_EQ(d->VTV2->Model()->Text(d->VTV2->Model()->GetFirst(), 2), QStringLiteral("王五"));
    EXPECT_EQ(d->MVTV->Model()->Text(d->MVTV->Model()->GetFirst(), 7), QStringLiteral("Alice"));
    EXPECT_EQ(control->Face()->FaceList().value(1).photoName, QStringLiteral("E5.jpg"));
    EXPECT_EQ(FakeXF::Get().Lines().filter(QStringLiteral("GetUserResource")).size(), 6) << "photo and feature of each";
    // One bottom bar: the progress bar, save and OK side by side, each wholly inside the dialog.
    const QRect ok(d->BitBtn_OK->mapTo(d, QPoint(0, 0)), d->BitBtn_OK->size());
    for (QWidget *w : QList<QWidget *>{d->ProgressBar, d->ButtonSave, d->BitBtn_OK}) {
        const QRect r(w->mapTo(d, QPoint(0, 0)), w->size());
        EXPECT_TRUE(d->rect().contains(r)) << w->objectName().toStdString();
        EXPECT_LE(std::abs(r.center().y() - ok.center().y()), 2) << w->objectName().toStdString();
    }
    if (GetParam() == 0) {
        const QString png = QDir::current().filePath(QStringLiteral("face-merge-dialog.png"));
        const QImage img = d->grab().toImage();
        ASSERT_TRUE(img.save(png, "PNG"));
        EXPECT_GT(img.width(), 600);
        std::cout << "merge dialog picture: " << png.toStdString() << std::endl;
    }
    d->hide();
}

TEST_P(FaceControlTest, StartTCPConnectsFaceTerminalsByConnectAndTheOperatorsAreas)
{
    RegisterFaceControl();
    struct Case
    {
        bool connectOn, enabled;
        int area; // the operator holds area 1
        bool connected;
    } cases[] = {
        {true, true, 1, true},   {false, true, 1, false},  {true, true, 2, false},
        {true, false, 1, false}, {false, false, 2, false},
    };
    Exec({"INSERT INTO TArea (AreaID, UpAreaID, AreaName) VALUES (1, 0, 'A1')",
          "INSERT INTO TArea (AreaID, UpAreaID, AreaName) VALUES (2, 0, 'A2')",
          "INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID, IP, Port, Enable) "
          "VALUES (40, 1, 'Face1', 11, TRUE, 0, '127.0.0.1', 5005, TRUE)"});
    Login({1});
    for (const Case &k : cases) {
        SCOPED_TRACE(QStringLiteral("Connect %1, enabled %2, area %3")
                         .arg(k.connectOn)
                         .arg(k.enabled)
                         .arg(k.area)
                         .toStdString());
        Exec({QStringLiteral("UPDATE TControl SET AreaID = %1, Enable = %2 WHERE ControlID = 40")
                  .arg(k.area)
                  .arg(k.enabled ? "TRUE" : "FALSE")});
        {
            IniFile ini(ProgramPath::Folder() + QStringLiteral("/Config.ini"));
            ini.WriteBool(QStringLiteral("RUNCONFIG"), QStringLiteral("Connect"), k.connectOn);
        }
        FreeConfig();
        delete std::exchange(AllDev, nullptr);
        delete std::exchange(AllAccess, nullptr);
        FreeManagers();
        LoadAccess();
        auto *face = dynamic_cast<TFaceControl *>(AllKVControl->GetControlByID(40));
        ASSERT_NE(face, nullptr);
        EXPECT_FALSE(face->CheckTimer().isActive()) << "nothing connects before StartTCP";
        EXPECT_FALSE(face->Face()->Connected());
        AllKVControl->StartTCP(true);
        EXPECT_EQ(face->Face()->Connected(), k.connected);
        EXPECT_EQ(face->CheckTimer().isActive(), k.connected);
        AllKVControl->StartTCP(false);
        EXPECT_FALSE(face->Face()->Connected()) << "StartTCP(false) disconnects";
        EXPECT_FALSE(face->CheckTimer().isActive());
    }
    FreeConfig();
}

TEST_P(FaceControlTest, SelectedEmployeeJobWritesToOnlineFaceTerminalsOnly)
{
    RegisterFaceControl();
    Exec({"INSERT INTO TControl (ControlID, AreaID, Name, Type, ByIP, NetID, IP, Port, Enable) "
          "VALUES (40, 0, 'Face1', 11, TRUE, 0, '127.0.0.1', 5005, TRUE)"});
    Login({0});
    Employees({row(1, "E1", "Alice", "1001"), row(2, "E2", "Bob", "1002")});
    auto *face = dynamic_cast<TFaceControl *>(AllKVControl->GetControlByID(40));
    ASSERT_NE(face, nullptr);
    face->Face()->Waits = TFace::TWaits{15000, 15000, 15000, 15000, 15000, 15000, 15000, 15000, 2000};
    bool done = false;
    face->OnJobDone = [&] { done = true; };
    auto jobEnded = [] { return WaitUntil([] { return !AllKVControl->FBusy; }, 60000); };

    AllKVControl->StartTCP(true);
    ASSERT_TRUE(face->Face()->Connected());
    ASSERT_TRUE(DownSelectEmp({2}));
    ASSERT_TRUE(jobEnded());
    ASSERT_TRUE(WaitUntil([&] { return done; }, 60000)) << "the terminal's own job ran";
    EXPECT_TRUE(AllKVControl->DownloadResult);
    const QStringList syn = FakeXF::Get().Lines().filter(QStringLiteral("SynUser "));
    ASSERT_EQ(syn.size(), 1);
    EXPECT_TRUE(syn[0].startsWith(QStringLiteral("SynUser 1|E2|Bob|1002|"))) << syn[0].toStdString();

    // Offline: left out, and the job says so.
    AllKVControl->StartTCP(false);
    done = false;
    ASSERT_TRUE(DownSelectEmp({1}));
    ASSERT_TRUE(jobEnded());
    EXPECT_FALSE(AllKVControl->DownloadResult);
    EXPECT_FALSE(done);
    EXPECT_EQ(FakeXF::Get().Lines().filter(QStringLiteral("SynUser ")).size(), 1);
}

TEST_P(FaceControlTest, DownloadRemovesWritesAndStopsAfterElevenFailures)
{
    QStringList rows = {row(1, "E1", "Alice", "1001"), row(2, "E2", "Bob", "1002", true),
                        row(3, "E3", "Carl", "1003", false, false), row(4, "E4", "Dora", "1004")};
    Employees(rows);
    Terminal({});
    bool done = false;
    control->OnJobDone = [&] { done = true; };
    ASSERT_TRUE(control->DownSelectEmp());
    ASSERT_TRUE(WaitUntil([&] { return done; }, 60000));
    const QStringList lines = FakeXF::Get().Lines();
    EXPECT_EQ(lines.filter(QStringLiteral("DeleteUsers ")), (QStringList{QStringLiteral("DeleteUsers E2"), QStringLiteral("DeleteUsers E3")}));
    const QStringList syn = lines.filter(QStringLiteral("SynUser "));
    ASSERT_EQ(syn.size(), 2);
    EXPECT_TRUE(syn[0].startsWith(QStringLiteral("SynUser 1|E1|Alice|1001|")));
    EXPECT_TRUE(syn[1].startsWith(QStringLiteral("SynUser 4|E4|Dora|1004|")));
    EXPECT_EQ(control->LastDown().Written, 2);
    EXPECT_EQ(control->LastDown().Removed, 2);

    // Fifteen more employees; the terminal refuses every write.
    delete std::exchange(AllEmployee, nullptr);
    QStringList more;
    for (int i = 10; i < 25; ++i)
        more << row(i, QStringLiteral("F%1").arg(i).toLatin1().constData(), "X", QByteArray::number(2000 + i).constData());
    Exec(more);
    SyncIdentity();
    AllEmployee = TAllEmployee::Create();
    QList<qint32> ids;
    for (int i = 10; i < 25; ++i)
        ids << i;
    for (int i = 0; i < 20; ++i)
        FakeXF::Get().Script("SynUser", XFRefuse, 0);
    done = false;
    ASSERT_TRUE(control->DownSelectEmp(ids));
    ASSERT_TRUE(WaitUntil([&] { return done; }, 60000));
    EXPECT_EQ(control->LastDown().Failed, 11) << "stops after the eleventh failure in a row";
    EXPECT_TRUE(control->LastDown().Stopped);
}

INSTANTIATE_TEST_SUITE_P(Engines, FaceControlTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(EngineName(info.param)); });
