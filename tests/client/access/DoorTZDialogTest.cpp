// The door time zone dialogs on both engines under the offscreen platform: which editor a door
// opens, the floor and day masks, refused inputs, the YW door-0 list, the pull-command row that
// framecheck.py decodes, the warning when it cannot be queued, and pictures of the three forms.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTimeEdit>
#include <QTimer>

#include <iostream>

#include "access/TFrmDoorTZ.h"
#include "client/controllers/ControllersTestEnv.h"
#include "controllers/TKVTcpData.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TFrmEditHead.h"
#include "foundation/TVirtualStringTree.h"
#include "platform/IniFile.h"
#include "support/TestEnv.h"

using namespace vmtest;

namespace {

// One message box as the handler saw it; buttons and caption are not kept.
struct Box
{
    OperatorMessage::Icon Icon;
    QString Text;
};

// Runs the forms without their modal loops: open() shows an editor, the test fills its fields and
// ok() presses the button. Messages raised meanwhile are collected in boxes, so a test can check
// how many came and which.
class DoorTZDialogTest : public ControllersTest
{
protected:
    void SetUp() override
    {
        ControllersTest::SetUp();
        // The handler captures this fixture, which is why TearDown replaces it. Returning true at
        // once keeps a message from blocking the test.
        OperatorMessage::SetHandler(
            [this](OperatorMessage::Icon icon, OperatorMessage::Buttons, const QString &, const QString &text) {
                boxes.push_back({icon, text});
                return true;
            });
        Login({0});
        LoadAll();
    }
    void TearDown() override
    {
        // The forms keep pointers to controllers, doors and time zones, so they are released
        // before the base class tears down.
        FreeFrmDoorTZ();
        OperatorMessage::SetHandler({});
        ControllersTest::TearDown();
    }

    // Looks the new controller up by its serial number, so serials must differ within a test. The
    // checks here are EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    TKVControl *add(int type, const char *serial)
    {
        RControl r;
        r.ControlType = TControlType(type);
        r.ByIP = true;
        r.Enabled = true;
        r.SerialNo = QString::fromLatin1(serial);
        bool same = false;
        EXPECT_TRUE(AllKVControl->AddControl(r, same));
        return AllKVControl->GetControlBySerial(r.SerialNo);
    }
    // The address counts from 0: door(four, 2) is the third door of a four-door controller.
    TDoor *door(const TKVControl *c, int address) { return AllDoor->GetDoorByID(c->Data().ControlID, address); }
    // Returns the first time zone in list order that belongs to the door, or null if it has none;
    // the tests rely on a newly added controller bringing zones for its doors.
    TDoorTimer *firstZone(const TDoor *d)
    {
        for (int i = 0; i < AllDoorTimer->Count(); ++i)
            if (AllDoorTimer->Items(i)->Data().DoorID == d->Data().DoorID)
                return AllDoorTimer->Items(i);
        return nullptr;
    }
    void Run(const char *key, bool value)
    {
        // The value goes into the file first, then the configuration object is dropped and fetched
        // again so that the next save works with the new setting.
        IniFile(env.Folder() + QStringLiteral("/Config.ini")).WriteBool(QStringLiteral("RUNCONFIG"), QLatin1String(key), value);
        FreeConfig();
        GetConfig();
    }
    // The editor shown for the time zone, its fields set by the caller, then OK.
    bool ok(TFrmEditDoorTime *ed)
    {
        // click() runs the OK handler before it returns, so result() can be read straight away.
        // This counts on open() having reset the result; an Accepted left from an earlier save
        // would hide a refusal.
        ed->BitBtn_OK->click();
        return ed->result() == QDialog::Accepted;
    }
    // Controller, door and zone are set before show(), because the tests expect the fields to be
    // filled from them once the form is visible. Returns the editor so that a call can go on with
    // its fields.
    TFrmEditDoorTime *open(TFrmEditDoorTime *ed, TKVControl *c, TDoor *d, TDoorTimer *t)
    {
        ed->KVControl = c;
        ed->Door = d;
        ed->DoorTime = t;
        ed->setResult(0);
        ed->show();
        return ed;
    }
    std::vector<Box> boxes;
};

// The class of the editor that the list's edit action opens modally, closed again at once.
QString editorOf(TFrmDoorTZ *list)
{
    QString name;
    // Queued before EditInfo(), which does not return while its modal editor is open. The timer
    // fires inside that modal loop, notes the class and rejects the dialog, which lets EditInfo()
    // come back.
    QTimer::singleShot(0, [&name] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            name = w->metaObject()->className();
            static_cast<QDialog *>(w)->reject();
        }
    });
    // The edit action works on the current row, so the first one is selected; callers need a list
    // with at least one row.
    list->MVTV->setCurrentIndex(list->MVTV->Model()->index(0, 0));
    list->EditInfo();
    return name;
}

QString savePicture(QWidget *w, const char *file)
{
    // Writes into the current folder and returns the full path, or an empty string if the image
    // could not be saved.
    const QString png = QDir::current().filePath(QString::fromLatin1(file));
    if (!w->grab().toImage().save(png, "PNG"))
        return {};
    std::cout << "picture: " << png.toStdString() << std::endl;
    return png;
}

} // namespace

TEST_P(DoorTZDialogTest, ListChoosesEditorByFamilyAndNet)
{
    TKVControl *bus = add(KVBus32C, "B5");
    ASSERT_TRUE(bus);
    TFrmDoorTZ *list = GetFrmDoorTZ();
    list->KVControl = bus;
    list->Door = door(bus, 0);
    list->show();
    ASSERT_GT(list->MVTV->Model()->RootNodeCount(), 0u);
    EXPECT_EQ(editorOf(list), QStringLiteral("TFrmEdit32DoorTime")) << "32-door family over TCP/IP";

    // A copy of the same controller with the network settings changed: ByIP off and a net number
    // of 2. Type and ControlID stay the same, so a different editor can come from the connection
    // alone.
    RControl serial = bus->Data();
    serial.ByIP = false;
    serial.NetID = 2;
    TKVControl onNet(serial);
    list->KVControl = &onNet;
    EXPECT_EQ(editorOf(list), QStringLiteral("TFrmEditDoorTime")) << "same family on a serial net";
    // onNet is a local object and ends with this test, while the form lives until TearDown; the
    // form is pointed back at the listed controller before that.
    list->KVControl = bus;
    list->hide();
}

TEST_P(DoorTZDialogTest, MasksOfFloorsAndDaysRoundTrip)
{
    TKVControl *bus = add(KVBus32C, "B5");
    TDoor *d = door(bus, 0);
    TDoorTimer *t = firstZone(d);
    ASSERT_TRUE(t);

    TFrmEdit32DoorTime *ed = GetFrmEdit32DoorTime();
    open(ed, bus, d, t);
    // In this mode the floor boxes are enabled and the group field is disabled, and the ticked
    // floors are what ends up in Group. The entry is found by its data, not by its position.
    ed->CBox_Indefity->setCurrentIndex(ed->CBox_Indefity->findData(int(is_DoorTimer)));
    EXPECT_TRUE(ed->PanelLDoor->isEnabled());
    EXPECT_FALSE(ed->EditGroup->isEnabled());
    for (TRzCheckBox *b : ed->FloorBoxes)
        b->setChecked(false);
    ed->FloorBoxes[0]->setChecked(true);
    ed->FloorBoxes[31]->setChecked(true);
    for (TRzCheckBox *b : ed->MonthBoxes)
        b->setChecked(false);
    ed->MonthBoxes[0]->setChecked(true);
    ed->MonthBoxes[30]->setChecked(true);
    ASSERT_TRUE(ok(ed));
    ed->hide();
    // Box 0 gives bit 0 and box 31 gives bit 31, together 0x80000001. The 64-bit comparison would
    // also catch a sign-extended value such as 0xFFFFFFFF80000001.
    EXPECT_EQ(t->Data().Group, 0x80000001ull);
    // Days follow the same scheme: box 0 is bit 0 and box 30, the 31st day, is bit 30, together
    // 0x40000001.
    EXPECT_EQ(quint32(t->Data().month), 0x40000001u);
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TDoorTime where ID = %1").arg(t->Data().ID)).toInt(), 1);

    // Opening again goes the other way, from the stored masks to the boxes. Box f stands for floor
    // f + 1, so bits 0 and 31 come back as floors 1 and 32.
    open(ed, bus, d, t);
    QList<int> ticked;
    for (int f = 0; f < 32; ++f)
        if (ed->FloorBoxes[f]->isChecked())
            ticked.append(f + 1);
    EXPECT_EQ(ticked, (QList<int>{1, 32}));
    EXPECT_TRUE(ed->MonthBoxes[0]->isChecked() && ed->MonthBoxes[30]->isChecked() && !ed->MonthBoxes[1]->isChecked());
    ed->hide();
}

// A stored mode the drop-down list cannot show (above 9) survives an OK that does not touch it;
// picking a mode of the list still stores that one.
TEST_P(DoorTZDialogTest, ModeTheListCannotShowIsKept)
{
    TKVControl *c = add(KVDoor2, "D2");
    TDoor *d = door(c, 0);
    TDoorTimer *t = firstZone(d);
    ASSERT_TRUE(t);
    TFrmEditDoorTime *ed = GetFrmEditDoorTime();
    for (int mode : {10, 134}) {
        SCOPED_TRACE(mode);
        RDoorTimer r = t->Data();
        r.Indetify = TIndefityType(mode);
        // Stores the mode past the editor, since its drop-down list has no entry for 10 or 134.
        ASSERT_TRUE(t->EditDoorTimer(r));
        open(ed, c, d, t);
        // Index -1 means no selection. OK must take this as mode untouched and keep the stored
        // number, which is checked below in the copy and in the table.
        EXPECT_EQ(ed->CBox_Indefity->currentIndex(), -1) << "no mode of the list is shown for it";
        ASSERT_TRUE(ok(ed));
        ed->hide();
        EXPECT_EQ(int(t->Data().Indetify), mode);
        EXPECT_EQ(Value(QStringLiteral("select Indetify from TDoorTime where ID = %1").arg(t->Data().ID)).toInt(), mode);
    }
    // The zone still holds 134 from the last round, so this also covers leaving such a mode for
    // one from the list.
    open(ed, c, d, t);
    ed->CBox_Indefity->setCurrentIndex(ed->CBox_Indefity->findData(3));
    ASSERT_TRUE(ok(ed));
    ed->hide();
    EXPECT_EQ(int(t->Data().Indetify), 3);
}

TEST_P(DoorTZDialogTest, RefusedInputsStoreNothing)
{
    TKVControl *one = add(KVDoor1, "D1");
    TDoor *d = door(one, 0);
    TDoorTimer *t = firstZone(d);
    ASSERT_TRUE(t);
    // Taken by value before the first attempt, so later changes to the zone cannot alter what the
    // cases are compared with.
    const RDoorTimer before = t->Data();
    // Each case breaks one rule, so its message can be tied to it: a group that is no number or is
    // negative (329), a start of 18:00 after an end of 08:00 (12), a name of blanks (330).
    struct
    {
        const char *name, *group;
        QTime from, to;
        QString message;
    } cases[] = {
        {"Z", "12a", QTime(8, 0), QTime(18, 0), GetAppLanguage()->GetLanguageStr(329)},
        {"Z", "-1", QTime(8, 0), QTime(18, 0), GetAppLanguage()->GetLanguageStr(329)},
        {"Z", "1", QTime(18, 0), QTime(8, 0), GetAppLanguage()->GetLanguageStr(12)},
        {"  ", "1", QTime(8, 0), QTime(18, 0), GetAppLanguage()->GetLanguageStr(330)},
    };
    TFrmEditDoorTime *ed = GetFrmEditDoorTime();
    for (const auto &c : cases) {
        boxes.clear();
        // Opening again for each case resets the result and the fields, so what an earlier case
        // typed does not carry over.
        open(ed, one, d, t);
        ed->Edit_Name->setText(QString::fromLatin1(c.name));
        ed->EditGroup->setText(QString::fromLatin1(c.group));
        ed->PT_FrmTime->setTime(c.from);
        ed->PT_ToTime->setTime(c.to);
        EXPECT_FALSE(ok(ed)) << c.group;
        EXPECT_TRUE(ed->isVisible()) << "stays open";
        ASSERT_EQ(boxes.size(), 1u) << c.group;
        EXPECT_EQ(boxes[0].Icon, OperatorMessage::Icon::Error);
        // Looks for the text within the message, which leaves room for other words around it.
        EXPECT_TRUE(boxes[0].Text.contains(c.message)) << boxes[0].Text.toStdString();
        // The name is compared in memory and in the table, because a refused save must change
        // neither.
        EXPECT_EQ(t->Data().AName, before.AName);
        EXPECT_EQ(Value(QStringLiteral("select DoorTimeName from TDoorTime where ID = %1").arg(t->Data().ID)).toString(),
                  before.AName);
        ed->hide();
    }
}

// Another console saves the time zone while this one's editor is open (its copy loaded at
// start): the editor shows the row as it is when it opens, a save over a row changed since is
// refused with the changed-data text and leaves the other's values; the next save, over the
// row as now read, goes through. The list's refresh shows what the table holds.
TEST_P(DoorTZDialogTest, SaveOverARowChangedByAnotherConsoleIsRefused)
{
    TKVControl *c = add(KVDoor2, "D2");
    TDoor *d = door(c, 0);
    TDoorTimer *t = firstZone(d);
    ASSERT_TRUE(t);
    const int id = t->Data().ID;
    const QString name = QStringLiteral("select DoorTimeName from TDoorTime where ID = %1").arg(id);
    const QString changed = QStringLiteral("数据不存在！已经被删除或修改了！");
    TFrmEditDoorTime *ed = GetFrmEditDoorTime();

    // Saved elsewhere before the editor opens: the editor reads the row, not the copy.
    Exec({QStringLiteral("update TDoorTime set DoorTimeName = 'Night', Week3 = %1 where ID = %2")
              .arg(GetParam() == 0 ? QStringLiteral("0") : QStringLiteral("false"))
              .arg(id)});
    open(ed, c, d, t);
    EXPECT_EQ(ed->Edit_Name->text(), QStringLiteral("Night"));
    // The boxes count from 0 and the columns from 1, so Week3 belongs to WeekBoxes[2].
    EXPECT_FALSE(ed->WeekBoxes[2]->isChecked());
    ed->hide();

    // Two ways a row can change under an open editor: a new name, or the Deleted flag set. The
    // second leaves other at null, which is not read when otherDeletes is true.
    struct
    {
        const char *what, *other;
        bool otherDeletes;
    } cases[] = {{"renamed", "Shift B", false}, {"switched off", nullptr, true}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.what);
        open(ed, c, d, t);
        ed->Edit_Name->setText(QStringLiteral("Mine"));
        // The outside change comes after the editor has opened and read the row. PostgreSQL does
        // not take the number 1 for a boolean column, hence a literal for each engine.
        Exec({k.otherDeletes ? QStringLiteral("update TDoorTime set Deleted = %1 where ID = %2")
                                   .arg(GetParam() == 0 ? QStringLiteral("1") : QStringLiteral("true"))
                                   .arg(id)
                             : QStringLiteral("update TDoorTime set DoorTimeName = '%1' where ID = %2")
                                   .arg(QLatin1String(k.other))
                                   .arg(id)});
        // Read back after the outside change: Shift B in the first round. In the second round the
        // name is still Mine from the first, as just the flag was changed.
        const QString theirs = Value(name).toString();
        boxes.clear();
        EXPECT_FALSE(ok(ed)) << "a save over a row changed since";
        EXPECT_TRUE(ed->isVisible()) << "stays open with what was typed";
        EXPECT_EQ(ed->Edit_Name->text(), QStringLiteral("Mine"));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Text, changed);
        EXPECT_EQ(Value(name).toString(), theirs) << "the other console's save stays";
        // The refusal also brings the copy up to date with the table. That is what lets the next
        // OK pass without opening the editor again.
        EXPECT_EQ(t->Data().AName, theirs) << "the copy follows the table";
        // Nothing is typed again in between: the form still holds Mine and writes it over the
        // values just read.
        ASSERT_TRUE(ok(ed)) << "saved again over the row as now read";
        ed->hide();
        EXPECT_EQ(Value(name).toString(), QStringLiteral("Mine"));
        EXPECT_EQ(t->Data().AName, QStringLiteral("Mine"));
    }

    // The list's refresh reads the table.
    TFrmDoorTZ *list = GetFrmDoorTZ();
    list->KVControl = c;
    list->Door = d;
    list->show();
    Exec({QStringLiteral("update TDoorTime set DoorTimeName = 'Refreshed' where ID = %1").arg(id)});
    list->RefreshInfo();
    bool shown = false;
    // Rows are matched by the ID in their data, since the position of the zone in the list is not
    // fixed here.
    TVTVModel *m = list->MVTV->Model();
    for (TVirtualNode *n = m->GetFirst(); n; n = m->GetNext(n))
        if (n->GetData<RDoorTimer>()->ID == id)
            shown = n->GetData<RDoorTimer>()->AName == QStringLiteral("Refreshed");
    EXPECT_TRUE(shown);
    // The refresh updates the shared zone object as well as the rows, so other forms that use it
    // see the new name.
    EXPECT_EQ(t->Data().AName, QStringLiteral("Refreshed"));
    list->hide();
}

TEST_P(DoorTZDialogTest, YWDoorShowsDoorZeroAndHidesIdentification)
{
    TKVControl *yw = add(KVYW6100, "Y9");
    TDoor *d3 = door(yw, 3), *d0 = door(yw, 0);
    ASSERT_TRUE(d3 && d0);
    // Only door 0 of a YW controller holds time zones; give door 3 one of its own to tell them apart.
    RDoorTimer own;
    own.DoorID = d3->Data().DoorID;
    own.Item = 5;
    own.AName = QStringLiteral("Own");
    ASSERT_TRUE(AllDoorTimer->AddDoorTimer(own));
    TFrmDoorTZ *list = GetFrmDoorTZ();
    list->KVControl = yw;
    list->Door = d3;
    list->show();
    // Gathers the distinct doors of the listed rows. Comparing with a set of one door shows both
    // that there are rows and that no other door is mixed in.
    auto doorsOf = [list] {
        QSet<qint32> ids;
        for (TVirtualNode *n : list->MVTV->Model()->AllNodes())
            ids.insert(n->GetData<RDoorTimer>()->DoorID);
        return ids;
    };
    // Door is set to door 3, yet on first showing the rows are those of door 0; the count below
    // checks that none of them is missing.
    EXPECT_EQ(doorsOf(), QSet<qint32>{d0->Data().DoorID});
    EXPECT_EQ(list->MVTV->Model()->RootNodeCount(), unsigned(Value(QStringLiteral("select count(*) from TDoorTime where DoorID = %1").arg(d0->Data().DoorID)).toInt()));
    // A refresh follows the Door property itself, so the rows change from door 0 to door 3 and the
    // zone named Own appears.
    list->RefreshInfo();
    EXPECT_EQ(doorsOf(), QSet<qint32>{d3->Data().DoorID});
    QStringList names;
    for (TVirtualNode *n : list->MVTV->Model()->AllNodes())
        names << list->MVTV->Model()->Text(n, 2);
    EXPECT_TRUE(names.contains(QStringLiteral("Own"))) << names.join(',').toStdString();
    list->hide();

    TFrmEditDoorTime *ed = open(GetFrmEditDoorTime(), yw, d3, AllDoorTimer->GetObj(AllDoorTimer->NewObject()->Data().ID));
    // isVisible() depends on the parents too, so these fields are checked while the editor is
    // open.
    for (QWidget *w : std::initializer_list<QWidget *>{ed->Label4, ed->CBox_Indefity, ed->CBox_Passback, ed->EditGroup, ed->GroupLabel})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    ed->hide();
    // The same form is opened for another controller type: fields hidden for the YW controller
    // have to come back.
    TKVControl *one = add(KVDoor1, "D1");
    open(ed, one, door(one, 0), firstZone(door(one, 0)));
    EXPECT_TRUE(ed->CBox_Indefity->isVisible() && ed->EditGroup->isVisible());
    ed->hide();
}

TEST_P(DoorTZDialogTest, QueuedFrameDecodesAndFailedQueueWarns)
{
    TKVControl *four = add(KVDoor4, "D4");
    TDoor *d = door(four, 2);
    TDoorTimer *t = firstZone(d);
    ASSERT_TRUE(t);
    TFrmEditDoorTime *ed = GetFrmEditDoorTime();

    // With the setting off, the save must still reach the time zone but leave the queue empty. The
    // row read later can therefore come from the second save alone.
    Run("PullCmd", false);
    open(ed, four, d, t)->Edit_Name->setText(QStringLiteral("Off"));
    ASSERT_TRUE(ok(ed));
    EXPECT_EQ(t->Data().AName, QStringLiteral("Off"));
    EXPECT_EQ(Value(QStringLiteral("select count(*) from TPullCmd")).toInt(), 0) << "PullCmd off queues nothing";

    Run("PullCmd", true);
    open(ed, four, d, t);
    ed->Edit_Name->setText(QStringLiteral("Queued"));
    ed->PT_FrmTime->setTime(QTime(7, 15));
    ed->PT_ToTime->setTime(QTime(19, 45));
    ed->WeekBoxes[2]->setChecked(true);
    ASSERT_TRUE(ok(ed));
    EXPECT_TRUE(boxes.empty());
    QSqlQuery q(GetDataSystem()->ADOConnection());
    // The columns are read by position below: 0 to 4 and 6 are compared directly, while 5 is the
    // frame in hexadecimal that goes to the decoder.
    ASSERT_TRUE(q.exec(QStringLiteral("select ControlID, DoorAddress, DataIndex, Command, Priority, CmdHex, EmployeeID from TPullCmd")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), four->Data().ControlID);
    // The queue row keeps the address counted from 0. Inside the frame the door number is one
    // higher, so address 2 is decoded as door 3, while the DoorAddress field stays 2.
    EXPECT_EQ(q.value(1).toInt(), 2);
    EXPECT_EQ(q.value(2).toInt(), t->Data().Item);
    EXPECT_EQ(q.value(3).toInt(), 13);
    EXPECT_EQ(q.value(4).toInt(), 9);
    EXPECT_EQ(q.value(6).toInt(), 0);
    // A separate program decodes the frame, so a mistake in the client's own encoding cannot
    // cancel itself out. The wait of 20 s covers a slow start of the interpreter.
    QProcess p;
    p.start(QStringLiteral("python3"), {QString::fromStdString(sourcePath("tools/serversim/framecheck.py")), q.value(5).toString()});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput().trimmed()).object();
    EXPECT_TRUE(o.value("ok").toBool()) << QJsonDocument(o).toJson().toStdString();
    EXPECT_EQ(o.value("command").toInt(), 13);
    EXPECT_EQ(o.value("door").toInt(), 3) << "address + 1";
    const QJsonObject f = o.value("fields").toObject();
    EXPECT_EQ(f.value("DoorAddress").toInt(), 2);
    EXPECT_EQ(f.value("Item").toInt(), t->Data().Item);
    EXPECT_EQ(f.value("From").toString(), QStringLiteral("07:15:00"));
    EXPECT_EQ(f.value("To").toString(), QStringLiteral("19:45:00"));

    // With its table renamed, writing to the queue fails while the table of time zones stays
    // usable. This separates the two steps of a save.
    Exec({QStringLiteral("alter table TPullCmd rename to TPullCmdGone")});
    open(ed, four, d, t)->Edit_Name->setText(QStringLiteral("Stored"));
    EXPECT_TRUE(ok(ed)) << "the time zone is stored all the same";
    EXPECT_EQ(t->Data().AName, QStringLiteral("Stored"));
    // No box had come up before this save, so the one counted here belongs to it. It is a warning
    // and not an error because the zone itself was stored.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Icon, OperatorMessage::Icon::Warning);
    // Gives the table its name back for whatever uses the database next.
    Exec({QStringLiteral("alter table TPullCmdGone rename to TPullCmd")});
}

TEST_P(DoorTZDialogTest, PicturesOfListAndEditors)
{
    if (GetParam() != 0)
        GTEST_SKIP() << "pictures once, on SQLite";
    TKVControl *bus = add(KVBus32C, "B5");
    TDoor *d = door(bus, 0);
    TDoorTimer *t = firstZone(d);
    // A changed copy goes through EditDoorTimer(), which gives the list a switched-off row to
    // draw.
    RDoorTimer off = t->Data();
    off.Deleted = true;
    off.AName = QStringLiteral("停用");
    ASSERT_TRUE(t->EditDoorTimer(off));
    TFrmDoorTZ *list = GetFrmDoorTZ();
    list->KVControl = bus;
    list->Door = d;
    list->show();
    TVTVModel *m = list->MVTV->Model();
    TVirtualNode *first = m->GetFirst();
    ASSERT_TRUE(first);
    // A deleted zone is drawn in grey. An invalid colour for a default record means that no colour
    // of its own is set.
    EXPECT_EQ(TFrmDoorTZ::TextColor(*first->GetData<RDoorTimer>()), QColor(139, 139, 139));
    EXPECT_FALSE(TFrmDoorTZ::TextColor(RDoorTimer()).isValid());
    // Column 1 shows the opposite of Deleted, so a switched-off zone reads as false.
    EXPECT_EQ(m->Text(first, 1), GetAppLanguage()->BoolStr(false));
    // Item counts from 0 and the list from 1: Item 0 is shown as 1.
    EXPECT_EQ(m->Text(first, 0), QString::number(t->Data().Item + 1));
    const QString png = savePicture(list, "door-tz-list.png");
    ASSERT_FALSE(png.isEmpty());
    // Loaded from the file again, so the check covers what was written and not just the widget.
    const QImage img(png);
    EXPECT_GT(img.width(), 400);
    list->hide();
    // The cast gives both forms the common base type that the list in braces needs.
    for (TFrmEditDoorTime *ed : {static_cast<TFrmEditDoorTime *>(GetFrmEdit32DoorTime()), GetFrmEditDoorTime()}) {
        open(ed, bus, d, t);
        EXPECT_EQ(ed->windowTitle(), GetAppLanguage()->GetLanguageStr(328));
        EXPECT_EQ(ed->Edit_Name->text(), QStringLiteral("停用"));
        // The getter hands back the same form on each call, so comparing pointers tells which
        // editor this is.
        const QString file = ed == GetFrmEditDoorTime() ? "door-tz-editor.png" : "door-tz-editor32.png";
        EXPECT_FALSE(savePicture(ed, file.toLatin1().constData()).isEmpty());
        ed->hide();
    }
}

// A layout saved in the list's column dialog comes back when the list is built again: the
// widths the operator dragged, the columns unticked, the row height.
TEST_P(DoorTZDialogTest, ListKeepsTheLayoutSavedInItsColumnDialog)
{
    struct Column
    {
        int Index, Width;
        bool Visible;
    };
    // Two columns stay visible with new widths and two are hidden, so width and visibility are
    // checked apart from each other. Index is the column number in the list's model.
    const Column saved[] = {{2, 180, true}, {3, 95, true}, {13, 60, false}, {15, 50, false}};
    const int height = 28;
    {
        TFrmDoorTZ *list = GetFrmDoorTZ();
        TVTVModel *m = list->MVTV->Model();
        for (const Column &c : saved)
            m->SetColumnWidth(c.Index, c.Width);
        // EditColumns() blocks while its dialog is open, so the operator's steps are queued
        // beforehand and run inside that loop. The captured locals outlive it for the same reason.
        QTimer::singleShot(0, [&saved, height] {
            TFrmEditHead *d = GetFrmEditHead();
            ASSERT_TRUE(d->isVisible());
            d->ButtonFrmForm->click(); // the widths as dragged
            TVTVModel *dm = d->VTV->Model();
            for (TVirtualNode *n = dm->GetFirst(); n; n = dm->GetNext(n))
                for (const Column &c : saved)
                    if (n->GetData<RHeadData>()->index == c.Index)
                        dm->SetCheckState(n, c.Visible ? csCheckedNormal : csUncheckedNormal);
            d->Edit_Heigh->setText(QString::number(height));
            d->BitBtn_OK->click();
        });
        list->EditColumns();
    }
    // Both forms are destroyed so that the next getter builds a new list. Otherwise the widths
    // still held by the old one would pass the checks without having been stored.
    FreeFrmDoorTZ();
    FreeFrmEditHead();

    TFrmDoorTZ *again = GetFrmDoorTZ();
    const TVTVModel *m = again->MVTV->Model();
    for (const Column &c : saved) {
        EXPECT_EQ(m->Column(c.Index).Width, c.Width) << c.Index;
        EXPECT_EQ(m->Column(c.Index).Visible, c.Visible) << c.Index;
    }
    // Column 0 was not touched and shows that saving a layout leaves other columns as they were.
    EXPECT_TRUE(m->Column(0).Visible);
    EXPECT_EQ(m->Column(0).Width, 40) << "the designed width, stored at the first opening";
    EXPECT_EQ(m->DefaultNodeHeight(), height);
}

// The list's start and end columns: "hh:mm", and the seconds where a time has them.
TEST(DoorTZList, TimesShowTheirSecondsWhenTheyHaveThem)
{
    const struct
    {
        QTime time;
        const char *shown;
    } cases[] = {{QTime(8, 0), "08:00"}, {QTime(23, 59, 59), "23:59:59"}, {QTime(0, 0, 1), "00:00:01"},
                 {QTime(17, 30), "17:30"}};
    for (const auto &c : cases) {
        RDoorTimer t;
        // Times are kept as fractions of a day: 08:00 is 28800000 / 86400000 = 0.3333 and one
        // second is about 0.0000116. Few of these fractions are exact in binary, so 23:59:59 also
        // shows that the conversion back does not lose a second.
        t.FromTime = t.ToTime = c.time.msecsSinceStartOfDay() / 86400000.0;
        // Column 3 is the start and column 4 the end; both get the same time and must show the
        // same text.
        EXPECT_EQ(TFrmDoorTZ::CellText(t, 3), QString::fromLatin1(c.shown));
        EXPECT_EQ(TFrmDoorTZ::CellText(t, 4), QString::fromLatin1(c.shown));
    }
}

// Runs the tests of the fixture once for each engine, with the engine's name as the suffix of the
// test name.
INSTANTIATE_TEST_SUITE_P(Engines, DoorTZDialogTest, ::testing::Values(0, 1),
                         [](const auto &info) { return std::string(EngineName(info.param)); });
