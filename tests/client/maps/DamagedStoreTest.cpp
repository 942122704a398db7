// A damaged map store or map item store costs nothing else: the damaged file is kept as ".bad",
// every other file of the program folder stays as it was (hashes before and after), no item ID
// is handed out again, no second set of items appears, and the operator is told once.
#include "FakeDevLookup.h"
#include "MapTestEnv.h"
#include "support/DamagedFileKit.h"
#include "support/FolderHashes.h"

#include "foundation/DamagedFile.h"
#include "foundation/OperatorMessage.h"
#include "maps/TAllMapObject.h"
#include "maps/TMapBObject.h"
#include "maps/TMapPlacement.h"
#include "maps/TXMLMap.h"
#include "maps/TXMLMapItem.h"
#include "maps/TXMitemObject.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using vmtest::RandomBytes;
using vmtest::RTold;

// Two maps; on the first the live event list, controllers 1 and 2 and doors 11 and 12; on the
// second door 21 and employee 5. Every item has its settings file with its own place.
void WriteInstallation(MapFolder &ADir)
{
    {
        TXMLMap maps;
        RMapData first{0, QStringLiteral("一楼"), QStringLiteral("f1.png"), 0, 0, true, 0};
        RMapData second{0, QStringLiteral("二楼"), QString(), 0, 0, false, 0};
        maps.AddMap(first);
        maps.AddMap(second);
        TXMLMapItem items;
        const RMapItemData all[] = {
            {0, 0, mdEventLive, 1, 0, QStringLiteral("实时事件")},
            {0, 0, mdControl, 1, 1, QString()},
            {0, 0, mdControl, 1, 2, QString()},
            {0, 0, mdDoor, 1, 11, QString()},
            {0, 0, mdDoor, 1, 12, QString()},
            {0, 0, mdDoor, 2, 21, QString()},
            {0, 0, mdEmployee, 2, 5, QStringLiteral("张三")},
        };
        for (RMapItemData it : all) {
            items.AddMapItem(it);
            TXMitemObject settings(it.MapItemID);
            settings.SetInt(QStringLiteral("Left"), 100 + it.MapItemID);
            settings.SetInt(QStringLiteral("Top"), 200 + it.MapItemID);
        }
    }
    ADir.Write("Config.ini", "[CLIENT]\nSoftwareName=门禁\n");
    ADir.Write("Photo/5.jpg", RandomBytes(300, 5));
}

// The start-up road of the maps: the stores read in "loadingDatabase", then the placement and
// the map object list of "loadingMap".
void RunMapStart(const QList<RControl> &AControls, const QList<RDoor> &ADoors)
{
    GetXMLMap()->GetMapDataSet();
    GetXMLMapItem()->GetMapItemDataSet();
    PlaceMissingMapItems(*GetXMLMap(), *GetXMLMapItem(), AControls, ADoors);
    delete new TAllMapObject;
}

// Controllers 1 and 2 and doors 11, 12 and 21 of the installation.
void FillDevices(FakeDevLookup &ADevices)
{
    for (qint32 id : {1, 2}) {
        RControl ctl;
        ctl.ControlID = id;
        ADevices.Controls.append(ctl);
    }
    for (qint32 id : {11, 12, 21}) {
        RDoor d;
        d.DoorID = id;
        d.ControlID = id / 10;
        ADevices.Doors.append(d);
    }
}

void FreeStores()
{
    FreeXMLMap();
    FreeXMLMapItem();
}

TEST(DamagedStoreTest, DamagedStoreCostsNothingElse)
{
    struct Case
    {
        const char *Name;
        const char *File;
        bool Cut; // the first half of the file, else random bytes
    };
    const Case cases[] = {
        {"MapItem.xml random bytes", "Map/MapItem.xml", false},
        {"MapItem.xml cut", "Map/MapItem.xml", true},
        {"Map.xml random bytes", "Map/Map.xml", false},
        {"Map.xml cut", "Map/Map.xml", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        MapFolder dir;
        FakeDevLookup devices;
        FillDevices(devices);
        WriteInstallation(dir);
        const QString file = QString::fromLatin1(c.File);
        const QByteArray sound = dir.Read(file);
        const QByteArray damaged = c.Cut ? sound.left(sound.size() / 2) : RandomBytes(2000, 7);
        dir.Write(file, damaged);
        const vmtest::FolderHashes before = vmtest::HashFolder(dir.Path(QString()).chopped(1));

        QList<RTold> told;
        vmtest::CatchTold(told);
        DamagedFile::ForgetTold();
        RunMapStart(devices.Controls, devices.Doors);
        FreeStores();

        EXPECT_EQ(dir.Read(file + QStringLiteral(".bad")), damaged);
        const vmtest::FolderHashes after = vmtest::HashFolder(dir.Path(QString()).chopped(1));
        EXPECT_EQ(vmtest::ChangedFiles(before, after, {file}).join(u',').toStdString(), "");

        TXMLMap maps;
        TXMLMapItem items;
        ASSERT_TRUE(items.GetMapItemDataSet());
        ASSERT_TRUE(maps.GetMapDataSet());
        if (file.endsWith(QLatin1String("MapItem.xml"))) {
            // The rebuilt list: the controllers and doors again, under IDs no settings file uses.
            QList<qint32> objects;
            for (const RMapItemData &it : items.MapItemList()) {
                EXPECT_GT(it.MapItemID, 7) << "object " << it.ObjID;
                EXPECT_NE(it.DevType, mdEventLive);
                objects.append(it.ObjID);
            }
            EXPECT_EQ(objects, (QList<qint32>{1, 2, 11, 12, 21}));
        } else {
            // The items as they were, on their maps, which are stored again under their IDs.
            ASSERT_EQ(items.MapItemList().size(), 7);
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(items.MapItemList()[i].MapItemID, i + 1);
            QList<qint32> ids;
            for (const RMapData &m : maps.MapList())
                ids.append(m.MapID);
            EXPECT_EQ(ids, (QList<qint32>{1, 2}));
        }

        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].Icon, OperatorMessage::Icon::Warning);
        EXPECT_EQ(told[0].Caption, QStringLiteral("门禁"));
        EXPECT_TRUE(told[0].Text.contains(dir.Path(file))) << told[0].Text.toStdString();
        EXPECT_TRUE(told[0].Text.contains(dir.Path(file) + QStringLiteral(".bad")))
            << told[0].Text.toStdString();

        // The next start finds sound stores: nothing is added and nothing told.
        const int count = items.MapItemList().size();
        told.clear();
        DamagedFile::ForgetTold();
        RunMapStart(devices.Controls, devices.Doors);
        FreeStores();
        TXMLMapItem again;
        again.GetMapItemDataSet();
        EXPECT_EQ(again.MapItemList().size(), count);
        EXPECT_TRUE(told.isEmpty());
        OperatorMessage::SetHandler({});
    }
}

// Damaged settings files of several objects (read by the placement): each kept as ".bad", the
// items and every other file stay, and the operator gets one notice naming them all.
TEST(DamagedStoreTest, DamagedObjectSettingsMakeOneNotice)
{
    MapFolder dir;
    FakeDevLookup devices;
    FillDevices(devices);
    WriteInstallation(dir);
    const QStringList damaged{QStringLiteral("Map/MapObject/2.xml"), QStringLiteral("Map/MapObject/4.xml"),
                              QStringLiteral("Map/MapObject/5.xml")};
    for (int i = 0; i < damaged.size(); ++i)
        dir.Write(damaged[i], RandomBytes(300, 20 + i));
    const vmtest::FolderHashes before = vmtest::HashFolder(dir.Path(QString()).chopped(1));
    QStringList told;
    OperatorMessage::SetHandler(
        [&told](OperatorMessage::Icon, OperatorMessage::Buttons, const QString &, const QString &text) {
            told.append(text);
            return true;
        });
    DamagedFile::ForgetTold();
    RunMapStart(devices.Controls, devices.Doors);
    FreeStores();

    ASSERT_EQ(told.size(), 1);
    for (int i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(dir.Read(damaged[i] + QStringLiteral(".bad")), RandomBytes(300, 20 + i));
        EXPECT_TRUE(told[0].contains(dir.Path(damaged[i]) + QStringLiteral(".bad"))) << told[0].toStdString();
    }
    EXPECT_EQ(vmtest::ChangedFiles(before, vmtest::HashFolder(dir.Path(QString()).chopped(1)), damaged)
                  .join(u',')
                  .toStdString(),
              "");
    TXMLMapItem items;
    items.GetMapItemDataSet();
    EXPECT_EQ(items.MapItemList().size(), 7);
    OperatorMessage::SetHandler({});
}

// A second damage of the same store keeps the first copy: the new one goes beside it.
TEST(DamagedStoreTest, EarlierCopyIsNotOverwritten)
{
    MapFolder dir;
    OperatorMessage::SetHandler([](OperatorMessage::Icon, OperatorMessage::Buttons, const QString &,
                                   const QString &) { return true; });
    const QByteArray first = RandomBytes(500, 1), second = RandomBytes(500, 2);
    for (const QByteArray &bytes : {first, second, second}) {
        dir.Write("Map/MapItem.xml", bytes);
        TXMLMapItem items;
        EXPECT_FALSE(items.GetMapItemDataSet());
    }
    EXPECT_EQ(dir.Read("Map/MapItem.xml.bad"), first);
    EXPECT_EQ(dir.Read("Map/MapItem.xml.bad2"), second);
    EXPECT_FALSE(QFile::exists(dir.Path("Map/MapItem.xml.bad3")));
    OperatorMessage::SetHandler({});
}

} // namespace
