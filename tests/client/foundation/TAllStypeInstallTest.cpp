// The set the program carries is written out as set 0 on a fresh install, and never over what
// an operator already has: a set file of their own, pictures they replaced, a set list, another
// active set.
#include <gtest/gtest.h>

#include "StyleFixture.h"

#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened gives an empty array, so a missing file and an empty one compare
// equal here. Tests that must tell them apart check QFileInfo::exists as well.
QByteArray Bytes(const QString &AFile)
{
    QFile f(AFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is closed when f goes out of scope, so its content is on disk once the call returns. A
// failed ASSERT_TRUE leaves only this helper; the calling test is marked as failed but runs on.
void Write(const QString &AFile, const QByteArray &AText)
{
    QDir().mkpath(QFileInfo(AFile).path());
    QFile f(AFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(AFile);
    f.write(AText);
}

// A shipped set in a folder of its own (the program's is a resource folder of the same shape):
// Stype0/ with the set file and two pictures, and the set list beside it.
class TAllStypeInstall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_set = m_shipped.path() + QStringLiteral("/Stype0");
        Write(m_set + QStringLiteral("/Stype.ini"), "[Software]\nICO=icon.png\n[TEdit]\nBColor=16777215\n");
        StyleFixture::WritePng(m_set + QStringLiteral("/icon.png"), 16, 16, QColor(0, 90, 160));
        StyleFixture::WritePng(m_set + QStringLiteral("/door.png"), 24, 24, QColor(0, 160, 90));
        Write(m_shipped.path() + QStringLiteral("/StypeConfig.ini"),
              "[DefaultSType]\nDefaultSType=0\n[Stype]\n0=Shipped\n");
        // The folder is named before a test first calls GetAllStype, because creating the style
        // object already installs the set.
        SetShippedStypeFolder(m_set);
    }
    void TearDown() override
    {
        StyleFixture::Reset();
        // The folder setting is program-wide and outlives the test. Left in place, it would point
        // to a deleted directory and make later tests start with a set instead of an empty folder.
        SetShippedStypeFolder(QString());
    }

    QString Set0(const StyleFixture &f, const char *name) const
    {
        return f.Path(QStringLiteral("Config/Stype/Stype0/") + QLatin1String(name));
    }

    QTemporaryDir m_shipped;
    QString m_set;
};

TEST_F(TAllStypeInstall, AFreshInstallGetsTheSetAndTheList)
{
    // With false no fixture sets are copied, so Config/Stype holds nothing when the style object
    // is created.
    StyleFixture f(false);
    TAllStype *s = GetAllStype();
    EXPECT_EQ(s->DefaultStypeName(), QStringLiteral("Shipped"));
    EXPECT_EQ(s->Readnteger(QStringLiteral("TEdit"), QStringLiteral("BColor")), 16777215);
    EXPECT_EQ(s->GetCaption(QStringLiteral("ICO")), QStringLiteral("icon.png"))
        << "the key list holds the set";
    for (const char *name : {"Stype.ini", "icon.png", "door.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Bytes(Set0(f, name)), Bytes(m_set + u'/' + QLatin1String(name)));
        // Files in a Qt resource are read-only, so a copy that kept the permissions of its source
        // could not be edited.
        EXPECT_TRUE(QFileInfo(Set0(f, name)).isWritable()) << "the operator edits the installed set";
        EXPECT_FALSE(QFileInfo::exists(Set0(f, name) + QStringLiteral(".part")));
    }
    // The style editor then writes into it like into any set.
    s->SaveString(QStringLiteral("Software"), QStringLiteral("www"), QStringLiteral("x"));
    EXPECT_TRUE(Bytes(Set0(f, "Stype.ini")).contains("www=x"));
}

TEST_F(TAllStypeInstall, WhatTheOperatorHasStaysAsItIs)
{
    struct Case
    {
        const char *name;
        // Null and empty differ: QByteArray() writes no file at all, while QByteArray("") puts a
        // file of zero bytes there, which still counts as no set.
        QByteArray ownIni;  // Stype.ini already in set 0 (null: none)
        bool ownPicture;    // door.png replaced by the operator
        QByteArray ownList; // StypeConfig.ini already there (null: none)
        bool installed;     // the shipped set file is written
    };
    // Two things keep the shipped set file out: a set file with content in set 0, or a list whose
    // active number is not 0. In the last case Stype0/Stype.ini is missing as well, yet nothing is
    // installed, because set 1 is active.
    const Case cases[] = {
        {"own set file", "[TEdit]\nBColor=255\n", false, QByteArray(), false},
        {"pictures without a set file", QByteArray(), true, QByteArray(), true},
        {"an empty set file", QByteArray(""), false, QByteArray(), true},
        {"own list, set 0 active", QByteArray(), false, "[DefaultSType]\nDefaultSType=0\n[Stype]\n0=Mine\n",
         true},
        {"own list, set 1 active", QByteArray(), false, "[DefaultSType]\nDefaultSType=1\n[Stype]\n0=A\n1=B\n",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StyleFixture f(false);
        const QString list = f.Path(QStringLiteral("Config/Stype/StypeConfig.ini"));
        if (!c.ownIni.isNull())
            Write(Set0(f, "Stype.ini"), c.ownIni);
        const QByteArray ownDoor = "not a picture, but the operator's";
        if (c.ownPicture)
            Write(Set0(f, "door.png"), ownDoor);
        if (!c.ownList.isNull())
            Write(list, c.ownList);
        // All files of the case must be in place by now, since the decision to install falls while
        // the object is created.
        TAllStype *s = GetAllStype();

        const QByteArray shippedIni = Bytes(m_set + QStringLiteral("/Stype.ini"));
        EXPECT_EQ(Bytes(Set0(f, "Stype.ini")) == shippedIni, c.installed);
        // Tests isEmpty, not isNull: the file of zero bytes is replaced by the shipped one, so
        // only real content has to survive.
        if (!c.ownIni.isEmpty()) {
            EXPECT_EQ(Bytes(Set0(f, "Stype.ini")), c.ownIni);
        }
        if (c.ownPicture) {
            EXPECT_EQ(Bytes(Set0(f, "door.png")), ownDoor);
        }
        if (c.installed) {
            EXPECT_TRUE(QFileInfo::exists(Set0(f, "icon.png"))) << "the missing pictures are added";
        }
        if (!c.ownList.isNull()) {
            EXPECT_EQ(Bytes(list), c.ownList);
        }
        if (QByteArray(c.name).contains("set 1")) {
            EXPECT_EQ(s->DefaultStype(), 1);
            EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("Config/Stype/Stype1/Stype.ini"))))
                << "only set 0 is shipped";
        }
        StyleFixture::Reset();
    }
}

// Installation is not tied to the creation of the object. SaveAsStype makes set 1 the active one,
// so the folder of set 0 can be deleted and is filled again on the way back.
TEST_F(TAllStypeInstall, SwitchingBackToADeletedSetZeroInstallsItAgain)
{
    StyleFixture f(false);
    TAllStype *s = GetAllStype();
    s->SaveAsStype(QStringLiteral("Mine"));
    s->StypeLoad();
    EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("Config/Stype/Stype1/icon.png"))))
        << "a new set starts empty: the editor's save fills it";
    ASSERT_TRUE(QDir(f.Path(QStringLiteral("Config/Stype/Stype0"))).removeRecursively());
    s->SetDefaultStype(0);
    s->StypeLoad();
    EXPECT_EQ(s->Readnteger(QStringLiteral("TEdit"), QStringLiteral("BColor")), 16777215);
}

TEST_F(TAllStypeInstall, WithoutAShippedSetNothingIsWritten)
{
    SetShippedStypeFolder(QString());
    StyleFixture f(false);
    GetAllStype();
    EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("Config/Stype/StypeConfig.ini"))));
    // QDir::isEmpty is also true for a folder that does not exist, so this rules out files in it,
    // not the folder itself.
    EXPECT_TRUE(QDir(f.Path(QStringLiteral("Config/Stype/Stype0"))).isEmpty());
}

} // namespace
