// The map stores: round trips through the files (checked by xmllint), the stored form, and
// what happens to a file that does not parse.
#include "MapTestEnv.h"

#include "maps/TXMLMap.h"
#include "maps/TXMLMapItem.h"
#include "maps/TXMLVideoItem.h"
#include "maps/TXMitemObject.h"

#include "foundation/DamagedFile.h"
#include "foundation/OperatorMessage.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sys/stat.h>

namespace {

// Each stage opens a new store on the same folder, so what it sees has come through the file. The
// calls answer 0 when done and 3 when no map has the given ID.
TEST(TXMLStoreTest, MapsRoundTripThroughTheFile)
{
    MapFolder dir;
    {
        TXMLMap store;
        // The name holds &, < and >, which must be escaped in the file and come back unchanged;
        // the negative Top checks that the sign survives.
        RMapData a{0, QStringLiteral("一楼 & <lobby>"), QStringLiteral("floor1.png"), 10, -20, true, 0x00FF8040};
        RMapData b{0, QStringLiteral("Yard"), QString(), 0, 0, false, 0};
        EXPECT_EQ(store.AddMap(a), 0);
        EXPECT_EQ(store.AddMap(b), 0);
        // AddMap writes the new ID into the caller's record. The edit of b below relies on that to
        // find its map.
        EXPECT_EQ(a.MapID, 1);
        EXPECT_EQ(b.MapID, 2);
        b.MapName = QStringLiteral("Yard east");
        EXPECT_EQ(store.EditMap(b), 0);
        RMapData missing;
        missing.MapID = 9;
        EXPECT_EQ(store.EditMap(missing), 3);
    }
    EXPECT_EQ(XmllintComplaint(dir.Path("Map/Map.xml")), QString());
    TXMLMap again;
    ASSERT_TRUE(again.GetMapDataSet());
    ASSERT_EQ(again.MapList().size(), 2);
    // Refers into the store's list, so it is used only before DelMap changes that list.
    const RMapData &a = again.MapList()[0];
    EXPECT_EQ(a.MapName, QStringLiteral("一楼 & <lobby>"));
    EXPECT_EQ(a.MapfileName, QStringLiteral("floor1.png"));
    EXPECT_EQ(a.left, 10);
    EXPECT_EQ(a.Top, -20);
    EXPECT_TRUE(a.ShowImage);
    EXPECT_EQ(a.Color, 0x00FF8040);
    EXPECT_EQ(again.MapList()[1].MapName, QStringLiteral("Yard east"));
    EXPECT_EQ(again.DelMap(1), 0);
    EXPECT_EQ(again.DelMap(1), 3);
    TXMLMap third;
    third.GetMapDataSet();
    ASSERT_EQ(third.MapList().size(), 1);
    // The map that is left keeps its ID; a deletion does not renumber the others.
    EXPECT_EQ(third.MapList()[0].MapID, 2);
}

// The close saves every map's place: a map left as stored is not written again (a write syncs
// the disk on the window's thread), a moved one is.
TEST(TXMLStoreTest, AMapLeftAsStoredIsNotWrittenAgain)
{
    MapFolder dir;
    TXMLMap store;
    RMapData m{0, QStringLiteral("一楼"), QString(), 5, 6, false, 0};
    ASSERT_EQ(store.AddMap(m), 0);
    // A save puts a new file in the place of the old one, so a changed inode number means a write
    // took place, even one with the same content. 0 stands for a file that cannot be read by stat,
    // which is why the first number is checked against it.
    const auto inode = [&] {
        struct stat st{};
        return ::stat(QFile::encodeName(dir.Path("Map/Map.xml")).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t first = inode();
    ASSERT_NE(first, ino_t(0));
    // Leaving out the write still counts as success, so the caller gets 0 both times.
    EXPECT_EQ(store.EditMap(m), 0);
    EXPECT_EQ(inode(), first) << "the file was written again for a map as stored";
    m.left = 40;
    EXPECT_EQ(store.EditMap(m), 0);
    EXPECT_NE(inode(), first) << "a moved map was not written";
    TXMLMap again;
    ASSERT_TRUE(again.GetMapDataSet());
    ASSERT_EQ(again.MapList().size(), 1);
    EXPECT_EQ(again.MapList()[0].left, 40);
}

// The raw bytes are checked, since a round trip alone would not notice a change of encoding or
// layout.
TEST(TXMLStoreTest, StoredFormIsIndentedUtf16WithMarkAndDeclaration)
{
    MapFolder dir;
    TXMLMapItem store;
    RMapItemData item{0, 0, 2, 1, 7, QStringLiteral("控制器 7")};
    store.AddMapItem(item);
    const QByteArray bytes = dir.Read("Map/MapItem.xml");
    ASSERT_GE(bytes.size(), 2);
    // FF FE is the byte order mark of little-endian UTF-16.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xFE);
    // Skips the two bytes of the mark and halves the rest, as the length is wanted in 16-bit units
    // and not in bytes.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>"))) << text.toStdString();
    // Two spaces per level, and the element of an item is named after its ID.
    EXPECT_TRUE(text.contains(QStringLiteral("\n  <List>\n    <ItemID1>\n      <MapItemID>1</MapItemID>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<Caption>控制器 7</Caption>")));
    EXPECT_EQ(XmllintComplaint(dir.Path("Map/MapItem.xml")), QString());
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.Path("Map")).entryList(QDir::Files), QStringList{QStringLiteral("MapItem.xml")});
}

TEST(TXMLStoreTest, MapItemsAndVideoLinksRoundTrip)
{
    MapFolder dir;
    {
        TXMLMapItem items;
        RMapItemData door{0, 0, 1, 1, 12, QStringLiteral("Front door")};
        // Kind 42 has no maker, but the store keeps such items all the same, so saving does not
        // lose what the program cannot show.
        RMapItemData other{0, 5, 42, 2, 3, QStringLiteral("kept though not built")};
        items.AddMapItem(door);
        items.AddMapItem(other);
        // The record got its ID from AddMapItem, so the edit replaces item 1 and adds nothing.
        door.ObjID = 13;
        EXPECT_EQ(items.EditMapItem(door), 0);
        TXMLVideoItem video;
        // The first call finds no link for 4 and adds one; the second finds it and replaces it.
        // One link with video 22 is left.
        EXPECT_EQ(video.EditVideItem(RVideoLink{0, 4, 21, 1, 2, true}), 0);
        EXPECT_EQ(video.EditVideItem(RVideoLink{0, 4, 22, 1, 2, false}), 0);
    }
    for (const char *f : {"Map/MapItem.xml", "Map/Video.xml"})
        EXPECT_EQ(XmllintComplaint(dir.Path(f)), QString()) << f;
    TXMLMapItem items;
    ASSERT_TRUE(items.GetMapItemDataSet());
    ASSERT_EQ(items.MapItemList().size(), 2);
    EXPECT_EQ(items.MapItemList()[0], (RMapItemData{1, 0, 1, 1, 13, QStringLiteral("Front door")}));
    EXPECT_EQ(items.MapItemList()[1], (RMapItemData{2, 5, 42, 2, 3, QStringLiteral("kept though not built")}));
    TXMLVideoItem video;
    ASSERT_TRUE(video.GetVideoItemDataSet());
    ASSERT_EQ(video.VideoItemList().size(), 1);
    const RVideoLink &l = video.VideoItemList()[0];
    EXPECT_EQ(l.ID, 4);
    EXPECT_EQ(l.VideoID, 22);
    EXPECT_FALSE(l.LivePhoto);
    // The file is UTF-16, so each letter is followed by a zero byte: seven characters make 14
    // bytes. The length is given because the text would otherwise end at its first zero, and the
    // literal is split so that "\0" and "4" are not read as one octal escape.
    EXPECT_TRUE(dir.Read("Map/Video.xml").contains(QByteArray("I\0t\0e\0m\0I\0D\0" "4\0", 14)));
}

TEST(TXMLStoreTest, ObjectSettingsAreWrittenAtOnce)
{
    MapFolder dir;
    TXMitemObject obj(5);
    // A value that was never stored reads as 0, and so does one that is not a number, as "x12"
    // shows below.
    EXPECT_EQ(obj.GetInt(QStringLiteral("Left")), 0);
    obj.SetInt(QStringLiteral("Left"), 140);
    obj.SetInt(QStringLiteral("Top"), -3);
    obj.SetString(QStringLiteral("VideoOption"), QStringLiteral("ID"), QStringLiteral("cam"));
    EXPECT_EQ(XmllintComplaint(dir.Path("Map/MapObject/5.xml")), QString());
    // The first object is still alive here, so the values can only have reached the file through
    // the Set calls themselves and not through a save at its end.
    TXMitemObject again(5);
    EXPECT_EQ(again.GetInt(QStringLiteral("Left")), 140);
    EXPECT_EQ(again.GetInt(QStringLiteral("Top")), -3);
    EXPECT_EQ(again.GetString(QStringLiteral("VideoOption"), QStringLiteral("ID")), QStringLiteral("cam"));
    again.SetString(QStringLiteral("Left"), QStringLiteral("x12"));
    EXPECT_EQ(again.GetInt(QStringLiteral("Left")), 0);
    EXPECT_EQ(again.GetInt(QStringLiteral("Width")), 0);
}

// A file that does not parse is set aside as ".bad" and read as empty; the next save writes a
// fresh file and leaves the set-aside one as it was. A new item takes no ID the set-aside copy
// names, and the operator is told once per file.
TEST(TXMLStoreTest, BadFileIsKeptAsideAndReadAsEmpty)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        // The ID the new item must get. The truncated text still names item 1, so the next is 2;
        // the other two name none and start at 1.
        qint32 nextID;
    };
    const Case cases[] = {
        {"truncated", QByteArray("<?xml version=\"1.0\"?><Root><List><ItemID1><MapItemID>1</MapI"), 2},
        {"not xml", QByteArray("\x00\x01garbage", 9), 1},
        {"empty file", QByteArray(), 1},
    };
    int told = 0;
    // The handler refers to the local counter, so it is removed before the test returns.
    OperatorMessage::SetHandler(
        [&told](OperatorMessage::Icon, OperatorMessage::Buttons, const QString &, const QString &) {
            ++told;
            return true;
        });
    for (const Case &c : cases) {
        MapFolder dir;
        // The notice is given once per file and all the cases damage the same one, so what was
        // told is forgotten before each.
        DamagedFile::ForgetTold();
        told = 0;
        dir.Write("Map/MapItem.xml", c.bytes);
        TXMLMapItem items;
        EXPECT_FALSE(items.GetMapItemDataSet()) << c.name;
        EXPECT_TRUE(items.MapItemList().isEmpty()) << c.name;
        // Set aside byte for byte, the empty file included. The same check after the save shows
        // that writing the new file leaves this copy alone.
        EXPECT_EQ(dir.Read("Map/MapItem.xml.bad"), c.bytes) << c.name;
        RMapItemData item{0, 0, 1, 1, 1, QStringLiteral("D")};
        items.AddMapItem(item);
        EXPECT_EQ(item.MapItemID, c.nextID) << c.name;
        EXPECT_EQ(XmllintComplaint(dir.Path("Map/MapItem.xml")), QString()) << c.name;
        EXPECT_EQ(dir.Read("Map/MapItem.xml.bad"), c.bytes) << c.name;
        // One message for the read and the save together.
        EXPECT_EQ(told, 1) << c.name;
    }
    OperatorMessage::SetHandler({});
}

// A store written by an older tool in UTF-8 is read, and written back as UTF-16 with the
// declaration to match.
TEST(TXMLStoreTest, Utf8FileIsWrittenBackAsUtf16)
{
    MapFolder dir;
    // Written without a byte order mark, so the declaration is what names the encoding.
    dir.Write("Map/Map.xml", QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><Root><MapList><MapID4>"
                                            "<MapID>4</MapID><MapName>二楼</MapName></MapID4></MapList></Root>")
                                 .toUtf8());
    {
        TXMLMap maps;
        ASSERT_TRUE(maps.GetMapDataSet());
        EXPECT_EQ(maps.MapList()[0].MapName, QStringLiteral("二楼"));
        RMapData m = maps.MapList()[0];
        // A real change is needed, since an edit that leaves the map as stored would not write the
        // file.
        m.Top = 9;
        EXPECT_EQ(maps.EditMap(m), 0);
    }
    EXPECT_EQ(XmllintComplaint(dir.Path("Map/Map.xml")), QString());
    EXPECT_TRUE(dir.Read("Map/Map.xml").startsWith("\xff\xfe<\0?\0x\0m\0l\0"));
    TXMLMap again;
    ASSERT_TRUE(again.GetMapDataSet());
    EXPECT_EQ(again.MapList()[0].MapName, QStringLiteral("二楼"));
    EXPECT_EQ(again.MapList()[0].Top, 9);
}

// Characters XML does not allow are left out on writing, so the file stays readable.
TEST(TXMLStoreTest, CharactersXmlDoesNotAllowAreNotWritten)
{
    MapFolder dir;
    {
        TXMLMap maps;
        // 0x01 and 0xFFFF are not XML characters, and 0xD800 is half of a surrogate pair with no
        // second half after it. The tab is allowed, and the emoji is a complete pair, so both must
        // survive.
        RMapData m{0, QStringLiteral("A") + QChar(0x01) + QStringLiteral("B") + QChar(0xFFFF) + QChar(0xD800) +
                          QStringLiteral("C\t😀"),
                   QString(), 0, 0, false, 0};
        maps.AddMap(m);
    }
    EXPECT_EQ(XmllintComplaint(dir.Path("Map/Map.xml")), QString());
    TXMLMap again;
    ASSERT_TRUE(again.GetMapDataSet());
    EXPECT_EQ(again.MapList()[0].MapName, QStringLiteral("ABC\t😀"));
}

// A file the reader accepts is written back in a form it reads again: processing instructions
// (here one whose target the writer could not reproduce, found by fuzzing) are dropped.
TEST(TXMLStoreTest, ProcessingInstructionsAreDroppedOnReading)
{
    MapFolder dir;
    const QByteArray odd = QByteArray::fromBase64(
        "//48AD8AeAAANgAgImYAAD8APgAKADwAUgBvAG8AdAA+AAoAIAAAbgA1NDXKAHMAdAA+AAoAPAAvAFIAbwBvAHQAPgAKAA==");
    dir.Write("Map/Map.xml", odd);
    {
        TXMLMap maps;
        // False here means that no map was found, not that the file is damaged: the check for a
        // ".bad" copy below shows it was not set aside.
        EXPECT_FALSE(maps.GetMapDataSet());
        RMapData m{0, QStringLiteral("new"), QString(), 0, 0, false, 0};
        maps.AddMap(m);
    }
    EXPECT_FALSE(QFile::exists(dir.Path("Map/Map.xml.bad")));
    EXPECT_EQ(XmllintComplaint(dir.Path("Map/Map.xml")), QString());
    TXMLMap again;
    ASSERT_TRUE(again.GetMapDataSet());
    EXPECT_EQ(again.MapList()[0].MapName, QStringLiteral("new"));
}

// Elements without a usable ID, or repeating one, are skipped; other elements are read.
TEST(TXMLStoreTest, ReaderSkipsItemsWithoutUsableID)
{
    MapFolder dir;
    // Item 1 comes first and is kept. "zero" is not a number, and the element Other repeats ID 1,
    // so its DevType 2 must not replace the 1 already read.
    dir.Write("Map/MapItem.xml", QByteArray("<?xml version=\"1.0\"?><Root><List>"
                                            "<ItemID1><MapItemID>1</MapItemID><DevType>1</DevType></ItemID1>"
                                            "<ItemID0><MapItemID>zero</MapItemID></ItemID0>"
                                            "<Other><MapItemID>1</MapItemID><DevType>2</DevType></Other>"
                                            "<ItemID7><MapItemID>7</MapItemID><DevType>3</DevType></ItemID7>"
                                            "</List></Root>"));
    TXMLMapItem items;
    // Skipped elements do not make the read fail, and the file counts as good.
    ASSERT_TRUE(items.GetMapItemDataSet());
    ASSERT_EQ(items.MapItemList().size(), 2);
    EXPECT_EQ(items.MapItemList()[0].DevType, 1);
    EXPECT_EQ(items.MapItemList()[1].MapItemID, 7);
    // One above the highest ID in use, 7 + 1; the gap from 2 to 6 is not filled.
    EXPECT_EQ(items.NextID(), 8);
}

} // namespace
