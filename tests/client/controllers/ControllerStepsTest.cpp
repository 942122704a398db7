// The controller layer in the start-up and shut-down steps: the managers are made in their
// steps, then answer the device look-up (states reach the controller objects), and are freed
// again in the shut-down steps, the look-up going back to its stand-in.
#include "ControllersTestEnv.h"
#include "controllers/ControllerSteps.h"
#include "controllers/TBBTCPControl.h"
#include "controllers/TControlStatus.h"
#include "data/IDevLookup.h"
#include "data/TStartSteps.h"

using namespace vmtest;

class ControllerStepsTest : public ControllersTest
{
};

TEST_P(ControllerStepsTest, ManagersAnswerTheLookUpWhileTheyLive)
{
    Exec({QStringLiteral("insert into TArea (AreaID, UpAreaID, AreaName) values (3, 0, 'Hall')"),
          QStringLiteral("insert into TControl (ControlID, NetID, AreaID, Name, Serial, Type, ByIP) values (4, 0, 3, "
                         "'Gate', 'G4', 0, true)"),
          QStringLiteral("insert into TDoor (DoorID, ControlID, DoorAddress, DoorName) values (9, 4, 0, 'Front')")});
    Login({3});
    TStartSteps steps;
    RegisterControllerSteps(steps);
    for (int s = 0; s < StartStepCount; ++s)
        steps.RunStep(TStartStep(s));
    ASSERT_NE(AllKVControl, nullptr);
    ASSERT_NE(ControlStatusThread, nullptr);
    IDevLookup *l = GetDevLookup();
    ASSERT_EQ(l->GetControlByID(4), &AllKVControl->GetControlByID(4)->Data()) << "the manager's own record";
    EXPECT_EQ(l->GetDoorByID(4, -1)->DoorName, QStringLiteral("Front"));
    EXPECT_TRUE(l->AreaInUser(3));
    EXPECT_EQ(l->AreaPath(3), QStringLiteral("Hall"));
    RControlStatusDsp s;
    s.Control.ControlID = 4;
    s.ControlStatus.Online = true;
    EXPECT_TRUE(l->SendStatus(s));
    EXPECT_TRUE(AllKVControl->GetControlByID(4)->FLink);
    s.Control.ControlID = 99;
    EXPECT_FALSE(l->SendStatus(s));
    EXPECT_TRUE(AllKVControl->GetControlByID(4)->GetActive()) << "command channels opened at start-up";

    for (int s2 = 0; s2 < ShutStepCount; ++s2)
        steps.RunStep(TShutStep(s2));
    EXPECT_EQ(AllKVControl, nullptr);
    EXPECT_EQ(AllDoor, nullptr);
    EXPECT_EQ(AllArea, nullptr);
    EXPECT_EQ(AllCOM, nullptr);
    EXPECT_EQ(ControlStatusThread, nullptr);
    EXPECT_NE(GetDevLookup()->GetControlByID(4), nullptr) << "the stand-in answers from the rows again";
    FreeDevLookup();
}

namespace {
// A face terminal that writes down what is done to it.
QStringList faceLog;
class LoggingFace : public TKVControl
{
public:
    using TKVControl::TKVControl;
    ~LoggingFace() override { faceLog << QStringLiteral("freed"); }
    bool IsFaceTerminal() const override { return true; }
    void Connect() override { faceLog << QStringLiteral("connect"); }
    void DisConnect() override { faceLog << QStringLiteral("disconnect"); }
};
} // namespace

// The close query sets the exit flag before the shut-down steps run: the controllers' step still
// closes every network controller's channel and every face terminal before freeing them.
TEST_P(ControllerStepsTest, ShutDownClosesEveryNetworkControllerAndFaceTerminalFirst)
{
    Exec({QStringLiteral("insert into TArea (AreaID, UpAreaID, AreaName) values (3, 0, 'Hall')"),
          QStringLiteral("insert into TControl (ControlID, NetID, AreaID, Name, Serial, Type, ByIP, Enable) values "
                         "(4, 0, 3, 'Gate', 'G4', 0, true, true)"),
          QStringLiteral("insert into TControl (ControlID, NetID, AreaID, Name, Serial, Type, ByIP, Enable) values "
                         "(5, 0, 3, 'Face', 'F5', 11, true, true)"),
          QStringLiteral("insert into TControl (ControlID, NetID, AreaID, Name, Serial, Type, ByIP, Enable) values "
                         "(6, 0, 3, 'Side', 'S6', 2, true, true)")});
    Login({3});
    faceLog.clear();
    TAllKVControl::FaceControlClass = [](const RControl &r) { return new LoggingFace(r); };
    TStartSteps steps;
    RegisterControllerSteps(steps);
    for (int s = 0; s < StartStepCount; ++s)
        steps.RunStep(TStartStep(s));
    ASSERT_NE(AllKVControl, nullptr);
    EXPECT_EQ(faceLog, QStringList{QStringLiteral("connect")});
    ASSERT_TRUE(AllKVControl->GetControlByID(4)->GetActive());
    ASSERT_TRUE(AllKVControl->GetControlByID(6)->GetActive());

    AppExiting = true;
    for (int s = 0; s < int(TShutStep::DesControllers); ++s)
        steps.RunStep(TShutStep(s));
    ASSERT_NE(AllKVControl, nullptr);
    // What the step does first, seen on the live manager (its controllers are freed next).
    const QList<TKVControl *> all = AllKVControl->Snapshot();
    AllKVControl->StartTCP(false);
    EXPECT_FALSE(all[0]->GetActive());
    EXPECT_FALSE(all[2]->GetActive());
    EXPECT_EQ(faceLog, (QStringList{QStringLiteral("connect"), QStringLiteral("disconnect")}));
    faceLog.clear();
    for (TKVControl *c : all)
        if (auto *t = dynamic_cast<TBBTCPControl *>(c))
            t->SetActive(true);
    for (int s = int(TShutStep::DesControllers); s < ShutStepCount; ++s)
        steps.RunStep(TShutStep(s));
    EXPECT_EQ(faceLog, (QStringList{QStringLiteral("disconnect"), QStringLiteral("freed")}))
        << "the shut-down step disconnects the terminal before freeing it";
    TAllKVControl::FaceControlClass = nullptr;
    FreeDevLookup();
}

// The holiday step makes nothing: the list is made on first use after the steps, so it holds
// what the table has then (a list made in its step would miss a holiday added since).
TEST_P(ControllerStepsTest, HolidaysAreMadeOnFirstUseNotInTheirStep)
{
    Login({});
    TStartSteps steps;
    RegisterControllerSteps(steps);
    for (int s = 0; s <= int(TStartStep::loadingHoliday); ++s)
        steps.RunStep(TStartStep(s));
    RHoliday h;
    h.HolidayName = QStringLiteral("New Year");
    h.FrmTime = 46023;
    h.ToTime = 46024;
    ASSERT_EQ(GetMDCard()->AddHolidy(h), 0);
    ASSERT_EQ(GetHoliday()->Count(), 1);
    EXPECT_EQ(GetHoliday()->Items(0).HolidayName, QStringLiteral("New Year"));

    for (int s = int(TStartStep::loadingHoliday) + 1; s < StartStepCount; ++s)
        steps.RunStep(TStartStep(s));
    for (int s = 0; s < ShutStepCount; ++s)
        steps.RunStep(TShutStep(s));
    RHoliday later;
    later.HolidayName = QStringLiteral("Spring");
    later.FrmTime = 46100;
    later.ToTime = 46101;
    ASSERT_EQ(GetMDCard()->AddHolidy(later), 0);
    EXPECT_EQ(GetHoliday()->Count(), 2) << "freed in the last shut-down step, made again on use";
    FreeHoliday();
    FreeDevLookup();
}

INSTANTIATE_TEST_SUITE_P(Engines, ControllerStepsTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(EngineName(info.param)); });
