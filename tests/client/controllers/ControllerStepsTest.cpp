// The controller layer in the start-up and shut-down steps: the managers are made in their
// steps, then answer the device look-up (states reach the controller objects), and are freed
// again in the shut-down steps, the look-up going back to its stand-in.
#include "ControllersTestEnv.h"
#include "controllers/ControllerSteps.h"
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
