// Operator accounts, rights and the login on both engines: the rights text, the lock, the
// area and department rules, and the login that changes the logged-in operator only when it
// succeeds as a whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>

#include "DataTestEnv.h"
#include "data/TPowerTree.h"

using vmtest::DataEnv;

namespace {

// Fourteen groups of four hex digits. With one group in front this makes the full rights text of
// 60 digits, or 15 groups.
const QString kZeros56(56, u'0');

TEST(UserPower, RightsTextEdgeCases)
{
    // Each group is a bit mask in which bit n grants node n, counted from 1. "0040" is bit 6, so
    // node 6 of group 1; "0006" is bits 1 and 2, so System and EditEventType.
    struct Case
    {
        QString text;
        QStringList granted;
    } cases[] = {
        {QStringLiteral("0040") + kZeros56, {QStringLiteral("EditStyple")}},
        {QStringLiteral("0040"), {}}, // group 1 is read only from 5 characters on
        {QString(), {}},
        {QStringLiteral("00400"), {QStringLiteral("EditStyple")}},
        {QStringLiteral("0000") + QStringLiteral("0040") + QString(52, u'0'), {QStringLiteral("Login")}},
        {QStringLiteral("0006") + QString(36, u'0') + QStringLiteral("0004") + QString(16, u'0'),
         {QStringLiteral("System"), QStringLiteral("EditEventType"), QStringLiteral("WMLineNode")}},
        {QStringLiteral("ffff") + kZeros56, {}}, // lower-case digits read as well (checked below)
    };
    for (const Case &c : cases) {
        const TUserPower p(c.text);
        QStringList got;
        // Nodes that are not granted have entries too, with Value false, so the entries must be
        // filtered before comparing.
        for (const RUserPower &e : p) {
            if (e.Value)
                got << e.Key;
        }
        // The empty list in this case is not the expectation. All 16 bits are set, but group 1 has
        // only ten nodes, so ten entries are granted.
        if (c.text.startsWith(QStringLiteral("ffff")))
            EXPECT_EQ(got.size(), 10) << c.text.toStdString(); // all ten System nodes
        else
            EXPECT_EQ(got, c.granted) << c.text.toStdString();
    }
    // Groups beyond the text's end get no entry.
    EXPECT_EQ(TUserPower(QStringLiteral("0000")).size(), 0);
    // A full text yields one entry for each node of the tree, granted or not.
    EXPECT_EQ(TUserPower(QStringLiteral("0000") + kZeros56).size(), 81);
}

TEST(UserPower, TextRoundTripAndLookups)
{
    TUserPower p(QStringLiteral("0040") + kZeros56);
    EXPECT_EQ(p.PowerText(), QStringLiteral("0040") + kZeros56);
    EXPECT_TRUE(p.HasPowr(QStringLiteral("EditStyple")));
    EXPECT_FALSE(p.HasPowr(QStringLiteral("editstyple"))); // keys compare exactly
    EXPECT_FALSE(p.HasPowr(QStringLiteral("NoSuchKey")));
    // The index counts nodes from 1, and EditStyple is the sixth. 0 and 82 lie outside 1 to 81 and
    // are refused rather than read.
    EXPECT_TRUE(p.HasPowrx(6));
    EXPECT_FALSE(p.HasPowrx(0));
    EXPECT_FALSE(p.HasPowrx(82));
    p.SetPowr(QStringLiteral("Login"), true);
    p.SetPowr(QStringLiteral("WMStop"), true);
    // Login is bit 6 of the second group and WMStop bit 6 of the eleventh, which starts after 4 +
    // 4 + 32 = 40 digits. The EditStyple bit set at the start must survive both changes.
    EXPECT_EQ(p.PowerText(), QStringLiteral("0040") + QStringLiteral("0040") + QString(32, u'0') +
                                 QStringLiteral("0040") + QString(16, u'0'));
    // A group mask with bit 10 (node 10 of group 1) stays four digits.
    TUserPower q(QStringLiteral("0400") + kZeros56);
    EXPECT_TRUE(q.HasPowr(QStringLiteral("DBMng")));
    EXPECT_EQ(q.PowerText(), QStringLiteral("0400") + kZeros56);
}

TEST(UserPower, NonHexadecimalGroupFailsTheBuild)
{
    // All but the first would pass a lenient conversion such as QString::toInt in base 16, which
    // takes a prefix, a sign or leading blanks. Each of the four characters must be a hex digit.
    for (const QString &bad : {QStringLiteral("00G0") + kZeros56, QStringLiteral("0x40") + kZeros56,
                               QStringLiteral("-001") + kZeros56, QStringLiteral(" 040") + kZeros56}) {
        EXPECT_THROW(TUserPower p(bad), std::invalid_argument) << bad.toStdString();
    }
}

TEST(PowerTree, NodesAndNames)
{
    TPowerTree tree;
    EXPECT_EQ(tree.size(), 81);
    EXPECT_EQ(tree.MaxIndex, 82);
    int roots = 0;
    for (const RPowerTree &r : tree)
        roots += r.isRoot ? 1 : 0;
    EXPECT_EQ(roots, 11);
    // System's ten nodes fill positions 0 to 9 and the User group starts at 10, so its node 6 sits
    // at 10 + 5 = 15.
    EXPECT_EQ(tree.at(15).Caption, QStringLiteral("Login"));
    EXPECT_EQ(tree.at(15).CaptionShow, QStringLiteral("登录系统"));
    EXPECT_EQ(tree.GetName(7, 2), QStringLiteral("EditEventType")); // the group is not compared
    // No group has a node 14, and the lookup then gives a fixed name instead of an empty one.
    EXPECT_EQ(tree.GetName(1, 14), QStringLiteral("NoThisNode"));
    // Building the tree a second time must replace the nodes, not append another 81.
    tree.IntPowerTree();
    EXPECT_EQ(tree.size(), 81);

    QStandardItemModel model;
    // 0x7E sets bits 1 to 6, which are all the nodes of the User group; group 1 gets EditStyple
    // alone.
    const TUserPower p(QStringLiteral("0040") + QStringLiteral("007E") + QString(52, u'0'));
    tree.ShowInVTV(&model, &p);
    ASSERT_EQ(model.rowCount(), 11);
    EXPECT_EQ(model.item(0)->text(), QStringLiteral("系统"));
    // The root is node 1 of its group and the other nine are its children, so child row 4 is node
    // 6.
    EXPECT_EQ(model.item(0)->rowCount(), 9);
    EXPECT_EQ(model.item(0)->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(model.item(0)->child(4)->checkState(), Qt::Checked); // node 6, EditStyple
    EXPECT_EQ(model.item(1)->checkState(), Qt::Checked);           // every User node granted
    EXPECT_EQ(model.item(2)->checkState(), Qt::Unchecked);
}

class UserTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.Start(GetParam()));
        // Messages are recorded and answered with true, so a test can compare the exact texts and
        // nothing waits for a click.
        OperatorMessage::SetHandler(
            [this](OperatorMessage::Icon, OperatorMessage::Buttons, const QString &, const QString &t) {
                boxes << t;
                return true;
            });
        // The list and the log are made only after the engine has started.
        AllUser = new TAllUser;
        AllLog = new TAllLog(env.Folder());
    }

    // Adds an account through the list; returns it.
    TUser *add(const QString &code, const QString &password, const QString &power)
    {
        // A failed add is reported with EXPECT because ASSERT cannot be used in a function that
        // returns a value.
        RUser r;
        r.UserCode = code;
        r.UserName = code + QStringLiteral(" name");
        r.PassWord = password;
        r.PowerStr = power;
        EXPECT_TRUE(AllUser->AddUser(r));
        return AllUser->NewObject();
    }

    DataEnv env;
    QStringList boxes;
    // Grants the Login node and nothing else, the least an account needs to log in.
    const QString loginRight = QStringLiteral("0000") + QStringLiteral("0040") + QString(52, u'0');
};

TEST_P(UserTest, LoginMakesANewCurrentOperatorAndLogsIt)
{
    TUser *acc = add(QStringLiteral("ops"), QStringLiteral("pw"), loginRight);
    ASSERT_TRUE(acc);
    EXPECT_FALSE(AllUser->isLogin());
    // Login ignores the case of the code, while the password must match exactly, as the failed
    // logins in the next test show.
    ASSERT_TRUE(AllUser->Login(QStringLiteral("OPS"), QStringLiteral("pw")));
    ASSERT_TRUE(CurUser);
    EXPECT_NE(CurUser, acc);                                    // a separate object
    EXPECT_EQ(CurUser->Data().UserCode, QStringLiteral("OPS")); // the code as given
    EXPECT_EQ(CurUser->Data().UserID, acc->Data().UserID);
    EXPECT_TRUE(CurUser->Data().PassWord.isEmpty()); // no password kept
    EXPECT_TRUE(AllUser->isLogin());
    EXPECT_TRUE(boxes.isEmpty());
    // The log row carries the code as typed, not the one stored with the account.
    EXPECT_EQ(
        env.PeerValue(QStringLiteral("select count(*) from TLog where Event = 'login' and UserCode = 'OPS'"))
            .toInt(),
        1);
    EXPECT_EQ(env.PeerValue(QStringLiteral("select msg from TLog where Event = 'login'")).toString(),
              GetAppLanguage()->GetLanguageStr(25));

    TUser *first = CurUser;
    // This account was not added by the test; it is present from the start with UserID 1. Logging
    // in replaces the current operator without a logout in between.
    ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
    EXPECT_NE(CurUser, first);
    EXPECT_EQ(CurUser->Data().UserID, 1);
}

TEST_P(UserTest, FailedLoginsLeaveTheCurrentOperatorAndShowTheirMessage)
{
    add(QStringLiteral("ops"), QStringLiteral("pw"), loginRight);
    // Every right of group 1 is granted, but Login belongs to group 2, so even the correct
    // password is turned away.
    add(QStringLiteral("nologin"), QStringLiteral("pw"), QStringLiteral("FFFE") + kZeros56);
    ASSERT_TRUE(AllUser->Login(QStringLiteral("ops"), QStringLiteral("pw")));
    TUser *before = CurUser;
    // One case for each check a login goes through: the code, the password, then the Login right.
    // Each has its own message.
    struct Case
    {
        const char *code, *password, *box;
    } cases[] = {
        {"ghost", "pw", "登录用户错误"},
        {"ops", "PW", "密码错误！"},
        {"nologin", "pw", "您没有该操作的权限!"},
    };
    for (const Case &c : cases) {
        boxes.clear();
        EXPECT_FALSE(AllUser->Login(QString::fromUtf8(c.code), QString::fromUtf8(c.password))) << c.code;
        EXPECT_EQ(boxes, QStringList{QString::fromUtf8(c.box)}) << c.code;
        // The same object must remain, not just an equal account.
        EXPECT_EQ(CurUser, before) << c.code;
        EXPECT_EQ(CurUser->Data().UserCode, QStringLiteral("ops"));
    }
    // Only the successful login at the top is logged; the three failures add no login row.
    EXPECT_EQ(env.PeerValue(QStringLiteral("select count(*) from TLog where Event = 'login'")).toInt(), 1);
}

// A login that unlocks the client: an account without the "Login" right must not leave the
// client unlocked; a successful login keeps the lock until the caller clears it.
TEST_P(UserTest, LockStaysUntilAWholeLoginSucceeds)
{
    add(QStringLiteral("ops"), QStringLiteral("pw"), loginRight);
    add(QStringLiteral("nologin"), QStringLiteral("pw"), QString());
    ASSERT_TRUE(AllUser->Login(QStringLiteral("ops"), QStringLiteral("pw")));
    CurUser->SetLock(true);
    EXPECT_FALSE(AllUser->Login(QStringLiteral("nologin"), QStringLiteral("pw")));
    EXPECT_TRUE(CurUser->Lock());
    EXPECT_EQ(CurUser->Data().UserCode, QStringLiteral("ops"));
    // ops does hold the Login right, so this refusal comes from the lock alone.
    EXPECT_FALSE(CurUser->HasPowr(QStringLiteral("Login"), false));

    ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
    // CurUser is a new object by now, so the login has carried the lock over from the previous
    // operator.
    EXPECT_TRUE(CurUser->Lock()); // the caller unlocks after the successful login
    CurUser->SetLock(false);
    EXPECT_TRUE(CurUser->HasPowr(QStringLiteral("DelUser"), false));
}

TEST_P(UserTest, LockRefusesEveryGuardedActionEvenForTheAdministrator)
{
    ASSERT_TRUE(AllUser->Login(QStringLiteral("admin"), QStringLiteral("admin")));
    TUser &u = *CurUser;
    u.UserPower().Build(QString()); // an empty rights text: UserID 1 still passes
    EXPECT_TRUE(u.HasPowr(QStringLiteral("DelUser"), true));
    // UserID 1 passes even for a key that no node has, so its rights are not looked up.
    EXPECT_TRUE(u.HasPowr(QStringLiteral("AnyKeyAtAll"), true));
    EXPECT_TRUE(boxes.isEmpty());
    u.SetLock(true);
    EXPECT_TRUE(u.HasLock(false));
    EXPECT_TRUE(boxes.isEmpty());
    // The second argument only decides whether a refusal shows its message; the result is the
    // same.
    EXPECT_FALSE(u.HasPowr(QStringLiteral("DelUser"), false));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(u.HasPowr(QStringLiteral("DelUser"), true));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("系统被锁定!")});
    EXPECT_TRUE(u.HasPowr(QStringLiteral("DelUser"), false, true)); // frmSys skips the lock test

    boxes.clear();
    // The lock is still set on the administrator's object, yet this account's rights are tested
    // normally: the lock belongs to one TUser and not to the whole list.
    TUser *plain = add(QStringLiteral("plain"), QStringLiteral("pw"), QStringLiteral("0040") + kZeros56);
    EXPECT_TRUE(plain->HasPowr(QStringLiteral("EditStyple"), true));
    EXPECT_FALSE(plain->HasPowr(QStringLiteral("DelUser"), true));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("您没有该操作的权限!")});
}

TEST_P(UserTest, AreasAndDepartments)
{
    TUser *u = add(QStringLiteral("ops"), QStringLiteral("pw"), loginRight);
    EXPECT_FALSE(u->isAllArea());
    // Area 0 stands for all areas.
    ASSERT_TRUE(u->AddUserArea(0, QStringLiteral("all")));
    ASSERT_TRUE(u->AddUserArea(3, QStringLiteral("hall")));
    EXPECT_TRUE(u->isAllArea());
    EXPECT_TRUE(u->isAreaAll());
    EXPECT_TRUE(u->isArea(0));
    EXPECT_TRUE(u->isArea(3));
    // isArea looks for the exact row, so area 0 does not cover area 5 here; callers have to ask
    // isAreaAll as well. Departments differ: once department 0 is added, isDept(5) is true.
    EXPECT_FALSE(u->isArea(5));
    ASSERT_TRUE(u->AddUserDept(4, QStringLiteral("d")));
    EXPECT_TRUE(u->isDept(4));
    EXPECT_FALSE(u->isDept(5));
    // isShowDept is wider than isDept: it accepts department 5 while only 4 is assigned.
    EXPECT_TRUE(u->isShowDept(5));
    ASSERT_TRUE(u->AddUserDept(0, QStringLiteral("all")));
    EXPECT_TRUE(u->isDept(5));

    // A new object of the same account reads the rows back in order.
    TUser again(u->Data());
    EXPECT_EQ(again.AreaSet.size(), 2);
    EXPECT_EQ(again.AreaSet.at(1).AreaID, 3);
    EXPECT_TRUE(again.isAreaAll());
    EXPECT_TRUE(again.isDeptAll());

    ASSERT_TRUE(u->ClearUserArea());
    EXPECT_TRUE(u->AreaSet.isEmpty());
    // Reading the rows again shows that the clearing reached the database and not just the list in
    // memory.
    u->SyUser();
    EXPECT_TRUE(u->AreaSet.isEmpty());
    EXPECT_FALSE(u->isAreaAll());
    ASSERT_TRUE(u->ClearUserDept());
    EXPECT_FALSE(u->isDept(5));
}

TEST_P(UserTest, AccountListOperations)
{
    TUser *a = add(QStringLiteral("ann"), QStringLiteral("pw"), loginRight);
    RUser dup = a->Data();
    EXPECT_FALSE(AllUser->AddUser(dup)); // duplicate code
    TUser *b = add(QStringLiteral("bob"), QStringLiteral("pw"), loginRight);
    // The administrator is not counted yet, because the list holds only what was added until
    // InitAllDataX loads the table.
    EXPECT_EQ(AllUser->Count(), 2);
    EXPECT_EQ(AllUser->GetUser(QStringLiteral("ann")), a);
    EXPECT_EQ(AllUser->GetUser(QStringLiteral("ANN")), nullptr); // exact code
    EXPECT_EQ(AllUser->GetUser(b->Data().UserID), b);
    // For an unknown identity the name passed in is left as it was, so a caller can preset a
    // default.
    QString name = QStringLiteral("unchanged");
    AllUser->GetUserName(12345, name);
    EXPECT_EQ(name, QStringLiteral("unchanged"));
    AllUser->GetUserName(b->Data().UserID, name);
    EXPECT_EQ(name, QStringLiteral("bob name"));

    // Rights saved and read back.
    a->UserPower().SetPowr(QStringLiteral("EditUser"), true);
    ASSERT_TRUE(a->SavePower());
    // EditUser is bit 3 of the second group: 0x40 + 0x08 = 0x48. SavePower also refreshes
    // PowerStr, so the copy taken next carries the new rights into EdiTUser.
    EXPECT_EQ(a->Data().PowerStr, QStringLiteral("0000") + QStringLiteral("0048") + QString(52, u'0'));
    RUser edited = a->Data();
    edited.UserName = QStringLiteral("Ann B");
    ASSERT_TRUE(a->EdiTUser(edited));
    EXPECT_EQ(a->Data().UserName, QStringLiteral("Ann B"));
    // Differs from bob's code only in case and is refused; the account then keeps its old data.
    edited.UserCode = QStringLiteral("BOB");
    EXPECT_FALSE(a->EdiTUser(edited));
    EXPECT_EQ(a->Data().UserCode, QStringLiteral("ann"));

    // After the reload the accounts are looked up by code again instead of through the earlier
    // pointers.
    AllUser->InitAllDataX();
    ASSERT_EQ(AllUser->Count(), 3); // admin, ann, bob
    EXPECT_EQ(AllUser->Items(1)->Data().index, 1);
    EXPECT_TRUE(AllUser->Items(1)->UserPower().HasPowr(QStringLiteral("EditUser")));

    // One's own account cannot be deleted.
    ASSERT_TRUE(AllUser->Login(QStringLiteral("bob"), QStringLiteral("pw")));
    boxes.clear();
    // The logged-in operator is a separate object from bob's entry in the list, so comparing
    // pointers would not recognise one's own account.
    EXPECT_FALSE(AllUser->DeleteUser(AllUser->GetUser(QStringLiteral("bob"))));
    EXPECT_EQ(boxes, QStringList{QStringLiteral("不能删除自己!")});
    EXPECT_TRUE(AllUser->DeleteUser(AllUser->GetUser(QStringLiteral("ann"))));
    EXPECT_EQ(AllUser->Count(), 2);
    EXPECT_EQ(AllUser->GetUser(QStringLiteral("ann")), nullptr);

    QComboBox box;
    // With true, an entry for no particular account comes first with the value 0, followed by
    // admin and bob.
    AllUser->ShowInCBox(true, &box);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), GetAppLanguage()->GetLanguageStr(17));
    EXPECT_EQ(box.itemData(0).toInt(), 0);
    // Row 2 is bob. Refilling without the leading entry moves him to row 1, and the selection
    // follows his UserID, not the row number.
    box.setCurrentIndex(2);
    AllUser->ShowInCBox(false, &box);
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentData().toInt(), AllUser->Items(1)->Data().UserID);

    QStandardItemModel model;
    AllUser->ShowInVTV(&model);
    EXPECT_EQ(model.rowCount(), 2);
}

TEST_P(UserTest, UnreadableRightsStopTheLoadAndTheLogin)
{
    add(QStringLiteral("good"), QStringLiteral("pw"), loginRight);
    // Eight characters are enough for group 1 to be read, and "XYZW" is not hexadecimal, so
    // building the rights throws.
    ASSERT_TRUE(env.PeerExec(QStringLiteral(
        "insert into TUser (UserCode, UserPassWord, PowerStr) values ('bad', 'pw', 'XYZW0000')")));
    // Sits behind the unreadable row, so its absence from the count shows that the load stops
    // there instead of skipping one account.
    add(QStringLiteral("later"), QStringLiteral("pw"), loginRight);
    AllUser->InitAllDataX();
    EXPECT_EQ(AllUser->Count(), 2); // admin and good: the load stops at bad
    // Code and password are right; the unreadable rights end the login with false, and no
    // exception reaches the caller.
    EXPECT_FALSE(AllUser->Login(QStringLiteral("bad"), QStringLiteral("pw")));
    EXPECT_EQ(CurUser, nullptr);
}

TEST_P(UserTest, AutomaticLoginByAccountIdentity)
{
    add(QStringLiteral("ops"), QStringLiteral("pw"), loginRight);
    add(QStringLiteral("nologin"), QStringLiteral("pw"), QString());
    AllUser->InitAllDataX();
    // Unlike Login, this asks for no password and compares the code with its case, but the Login
    // right is still required.
    EXPECT_FALSE(AllUser->LoginAccount(QStringLiteral("OPS"))); // exact code
    EXPECT_FALSE(AllUser->LoginAccount(QStringLiteral("nologin")));
    EXPECT_EQ(CurUser, nullptr);
    ASSERT_TRUE(AllUser->LoginAccount(QStringLiteral("ops")));
    EXPECT_EQ(CurUser->Data().UserCode, QStringLiteral("ops"));
    EXPECT_TRUE(CurUser->Data().PassWord.isEmpty());
}

// Runs every test above once per engine, with the engine's name as suffix.
INSTANTIATE_TEST_SUITE_P(Engines, UserTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(vmtest::EngineName(info.param)); });

} // namespace
