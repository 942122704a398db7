// The camera capture and capture option dialogs under the offscreen platform, over the Oskel
// device and the fake device library: which camera a showing connects, no new device for the
// same camera, a picture ffprobe opens, no picture without a camera, the options stored in the
// video object's settings file, the number check, sound files copied into map/, the option
// dialog's captions and the ID it shows, and pictures of both dialogs.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QTimer>

#include <dlfcn.h>
#include <functional>
#include <memory>
#include <iostream>

#include "FakeMorvane.h"
#include "VideoTestEnv.h"
#include "foundation/DateTimeValue.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "access/TFrmEditEmployee.h"
#include "video/TAllVideoDev.h"
#include "video/TFrmCapture.h"
#include "video/TMapBVideo.h"
#include "video/TVOskel.h"
#include "video/TVideoBase.h"
#include "video/VideoSteps.h"

namespace {

RCameraInfo camera(qint32 id, const char *name)
{
    RCameraInfo c;
    c.VideoID = id;
    c.VideoType = Oskel;
    c.IP = QStringLiteral("127.0.0.1");
    c.Port = 8000;
    c.UserName = QStringLiteral("admin");
    c.VideoName = QString::fromLatin1(name);
    return c;
}

class CaptureDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TVideoBase::ClockRule() = [] { return DateTimeValue::FromQt(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))); };
        TVideoBase::RandomRule() = [] { return 42; };
        TVOskel::Release();
        lib = folder.Path(QString::fromLatin1(TVOskel::LibraryPath));
        QDir().mkpath(QFileInfo(lib).path());
        const QString source = qEnvironmentVariable("VM_FAKE_MORVANE");
        ASSERT_FALSE(source.isEmpty()) << "VM_FAKE_MORVANE is not set: run the tests through ctest";
        ASSERT_TRUE(QFile::copy(source, lib));
        TVOskel::Get();
        handle = dlopen(QFile::encodeName(lib).constData(), RTLD_NOW | RTLD_NOLOAD);
        ASSERT_TRUE(handle);
        fake = reinterpret_cast<FakeMorvaneState *(*)()>(dlsym(handle, "FakeMorvane_State"))();
        *fake = FakeMorvaneState{};
        fake->InitCount = 1;
        AllVideoDev = new TAllVideoDev;
        AllVideoDev->List().append(new TVideoDev(camera(3, "Gate")));
        AllVideoDev->List().append(new TVideoDev(camera(4, "Hall")));
        OperatorMessage::SetHandler([this](auto, auto, const QString &, const QString &text) {
            messages << text;
            return true;
        });
    }
    void TearDown() override
    {
        FreeCaptureDialogs();
        delete std::exchange(AllVideoDev, nullptr);
        TVOskel::Release();
        if (handle)
            dlclose(handle);
        OperatorMessage::SetHandler({});
        FreeConfig();
    }
    void save(QWidget *w, const char *file)
    {
        const QString png = QDir::current().filePath(QString::fromLatin1(file));
        const QImage img = w->grab().toImage();
        ASSERT_TRUE(img.save(png, "PNG"));
        EXPECT_GT(img.width(), 300);
        std::cout << "picture: " << png.toStdString() << std::endl;
    }

    vmtest::VideoFolder folder;
    QString lib;
    void *handle = nullptr;
    FakeMorvaneState *fake = nullptr;
    QStringList messages;
};

} // namespace

TEST_F(CaptureDialogTest, ShowingConnectsTheCameraChosenLastAndKeepsItsDevice)
{
    TFrmCapture *d = GetFrmCapture();
    EXPECT_EQ(d->LastID, 3) << "the first camera of the list";
    d->show();
    ASSERT_TRUE(d->VideoBase);
    EXPECT_EQ(d->VideoBase->CameraInfo().VideoID, 3);
    EXPECT_TRUE(d->VideoBase->Connected());
    EXPECT_EQ(d->BitBtn_OK->text(), QStringLiteral("抓拍(&O)"));

    d->Cbox_Type->setCurrentIndex(1);
    d->OpenChosen();
    ASSERT_TRUE(d->VideoBase);
    EXPECT_EQ(d->VideoBase->CameraInfo().VideoID, 4);
    EXPECT_EQ(d->LastID, 4);
    TVideoBase *kept = d->VideoBase;
    d->OpenChosen();
    EXPECT_EQ(d->VideoBase, kept) << "the same camera keeps its device";
    d->hide();

    // The list order changes: the next showing still takes camera 4.
    AllVideoDev->List().swapItemsAt(0, 1);
    d->show();
    EXPECT_EQ(d->Cbox_Type->currentData().toInt(), 4);
    EXPECT_EQ(d->VideoBase, kept);
    d->hide();

    // The second instance chooses on its own.
    TFrmCapture *d2 = GetFrmCapture2();
    d2->show();
    ASSERT_TRUE(d2->VideoBase);
    EXPECT_NE(d2->VideoBase, d->VideoBase);
    // The drop shadow: black along the right and bottom edges of the picture panel.
    const QImage shot = d2->grab().toImage();
    const QRect r(d2->PanelPhoto->mapTo(d2, QPoint(0, 0)), d2->PanelPhoto->size());
    EXPECT_EQ(QColor(shot.pixel(r.right() + 3, r.center().y())), QColor(Qt::black));
    EXPECT_EQ(QColor(shot.pixel(r.center().x(), r.bottom() + 3)), QColor(Qt::black));
    EXPECT_NE(QColor(shot.pixel(r.right() + 9, r.center().y())), QColor(Qt::black));
    save(d2, "capture-dialog.png");
    d2->hide();
}

// The second instance as the employee dialog's "抓拍2..." shows it, after the first took a
// picture of the same camera: it opens over the window it was asked from, and its 停止, 连接 and
// 抓拍 act on its camera.
TEST_F(CaptureDialogTest, SecondInstanceOpensOverItsOwnerAndWorks)
{
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    const QString source = folder.Path(QStringLiteral("shot2.jpg"));
    ASSERT_TRUE(img.save(source, "JPG"));
    fake->SnapFrom = source.toStdString();
    RegisterCaptureDialogs();
    // The asking window is modal, as the employee dialog is.
    QWidget owner;
    owner.setWindowModality(Qt::ApplicationModal);
    owner.setGeometry(300, 150, 420, 360);
    owner.show();
    QApplication::processEvents();

    const struct
    {
        int which;
        const char *picture;
    } cases[] = {{0, "capture-dialog-1.png"}, {1, "capture-dialog-2.png"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.which);
        TFrmCapture *d = c.which == 1 ? GetFrmCapture2() : GetFrmCapture();
        bool looked = false;
        // Looked at once the show has been handled: the camera's connect lets pending events
        // through, so a zero timer would run inside the show.
        QTimer::singleShot(200, d, [&] {
            looked = true;
            // Whatever fails below, the dialog closes and the modal loop ends.
            const std::unique_ptr<void, std::function<void(void *)>> closing(d, [d](void *) {
                if (d->isVisible())
                    d->reject();
            });
            const QPoint centre = d->frameGeometry().center(), want = owner.frameGeometry().center();
            EXPECT_LE((centre - want).manhattanLength(), 4)
                << "at " << d->x() << "," << d->y() << ", not over its owner";
            ASSERT_TRUE(d->VideoBase);
            EXPECT_TRUE(d->VideoBase->Connected()) << "showing connects";
            d->ButtonStopTest->click();
            EXPECT_FALSE(d->VideoBase->Connected()) << "停止 does nothing";
            d->BT_Test->click();
            EXPECT_TRUE(d->VideoBase->Connected()) << "连接 does nothing";
            save(d, c.picture);
            d->BitBtn_OK->click();
        });
        const QString file = TFrmEditEmployee::CameraCapture(c.which);
        EXPECT_TRUE(looked);
        ASSERT_FALSE(file.isEmpty()) << "抓拍 took no picture";
        EXPECT_EQ(vmtest::ProbeSize(file), QStringLiteral("mjpeg,160,120"));
    }
}

TEST_F(CaptureDialogTest, OkTakesAJpegThatFfprobeOpens)
{
    QImage img(160, 120, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const QString source = folder.Path(QStringLiteral("shot.jpg"));
    ASSERT_TRUE(img.save(source, "JPG"));
    fake->SnapFrom = source.toStdString();
    TFrmCapture *d = GetFrmCapture();
    d->show();
    d->setResult(0);
    d->BitBtn_OK->click();
    ASSERT_EQ(d->result(), QDialog::Accepted);
    ASSERT_FALSE(d->FileName.isEmpty());
    EXPECT_EQ(vmtest::ProbeSize(d->FileName), QStringLiteral("mjpeg,160,120"));
    EXPECT_FALSE(d->VideoBase->Connected()) << "disconnected after the picture";

    // No picture: the dialog stays open and keeps the last name.
    const QString last = d->FileName;
    fake->SnapResult = -4;
    d->show();
    d->setResult(0);
    d->BitBtn_OK->click();
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->FileName, last);
    EXPECT_EQ(messages, QStringList{QStringLiteral("摄像头没有给出图片：Gate")}) << "nothing taken and nothing said";
    d->hide();
}

TEST_F(CaptureDialogTest, NoCameraNoPicture)
{
    AllVideoDev->ClearAllData();
    TFrmCapture *d = GetFrmCapture();
    d->show();
    EXPECT_EQ(d->Cbox_Type->count(), 0);
    EXPECT_FALSE(d->VideoBase);
    d->setResult(0);
    d->BitBtn_OK->click();
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_TRUE(d->FileName.isEmpty());
    EXPECT_EQ(messages, QStringList{QStringLiteral("没有可用的摄像头")});
    d->hide();
}

TEST_F(CaptureDialogTest, OptionsReachTheObjectsFile)
{
    // An installation has its map folder ("Map", which "map\\" names as well).
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("Map/MapObject"))));
    RMapItemData item{12, 0, mdVideo, 1, 3, QStringLiteral("video")};
    TFrmVideoCaptureOption *d = GetFrmVideoCaptureOption();
    {
    TMapBVideo obj(item);
    d->MapVideoObj = &obj;
    d->show();
    EXPECT_EQ(d->EditRecTime->text(), QStringLiteral("5"));

    // A sound file from outside is copied into the map folder; one already there is not copied again.
    QDir().mkpath(folder.Path(QStringLiteral("sounds")));
    QFile outside(folder.Path(QStringLiteral("sounds/ok.wav")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("RIFF");
    outside.close();
    TFrmVideoCaptureOption::AskSoundFile = [this](QWidget *, const QString &) {
        return folder.Path(QStringLiteral("sounds/ok.wav"));
    };
    d->BT_SFile1->click();
    EXPECT_EQ(d->Edit_Soundfile1->text(), QStringLiteral("Map/ok.wav"));
    EXPECT_TRUE(QFile::exists(folder.Path(QStringLiteral("Map/ok.wav"))));
    TFrmVideoCaptureOption::AskSoundFile = [this](QWidget *, const QString &) {
        return folder.Path(QStringLiteral("Map/ok.wav"));
    };
    d->BT_SFile2->click();
    EXPECT_EQ(d->Edit_Soundfile2->text(), QStringLiteral("Map/ok.wav"));
    EXPECT_EQ(QDir(folder.Path(QStringLiteral("Map"))).entryList(QDir::Files).size(), 1);

    struct
    {
        const char *rec;
        bool stored;
        int seconds;
    } cases[] = {{"5x", false, 5}, {"", false, 5}, {"0005", true, 5}, {"30", true, 30}};
    for (const auto &c : cases) {
        messages.clear();
        d->EditRecTime->setText(QString::fromLatin1(c.rec));
        d->EditID->clear();
        d->CheckBoxRecVideo->setChecked(true);
        d->setResult(0);
        d->BitBtn_OK->click();
        EXPECT_EQ(d->result() == QDialog::Accepted, c.stored) << c.rec;
        EXPECT_EQ(messages.size(), c.stored ? 0 : 1) << c.rec;
        if (c.stored) {
            EXPECT_EQ(obj.FVideoOption.RecTime, c.seconds);
            EXPECT_TRUE(obj.FVideoOption.ID.isEmpty());
            EXPECT_TRUE(obj.FVideoOption.RecVideo);
            EXPECT_EQ(obj.FVideoOption.SoundFileSaveOK, QStringLiteral("Map/ok.wav"));
        }
    }
    d->hide();
    d->MapVideoObj = nullptr;
    }
    // The object's settings file holds them: a new object reads them back.
    EXPECT_EQ(vmtest::XmllintComplaint(folder.Path(QStringLiteral("Map/MapObject/12.xml"))), QString());
    TMapBVideo again(item);
    EXPECT_EQ(again.FVideoOption.RecTime, 30);
    EXPECT_EQ(again.FVideoOption.SoundFileSaveOK, QStringLiteral("Map/ok.wav"));
    EXPECT_TRUE(again.FVideoOption.RecVideo);
    EXPECT_TRUE(again.FVideoOption.ID.isEmpty());
    d->MapVideoObj = &again;
    d->show();
    EXPECT_EQ(d->EditRecTime->text(), QStringLiteral("30"));
    save(d, "capture-option-dialog.png");
    d->hide();
    TFrmVideoCaptureOption::AskSoundFile = {};
}

TEST_F(CaptureDialogTest, OptionsOfCameraOneShowItsIdUnderTheirCaptions)
{
    ASSERT_TRUE(QDir().mkpath(folder.Path(QStringLiteral("Map/MapObject"))));
    AllVideoDev->List().append(new TVideoDev(camera(1, "Door")));
    TFrmVideoCaptureOption *d = GetFrmVideoCaptureOption();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("抓拍选项"));
    QStringList captions;
    for (const QLabel *l : d->findChildren<QLabel *>())
        captions << l->text();
    for (const char *c : {"视频ID:", "抓拍成功声音提示：", "抓拍不成功声音提示：", "录像时间(秒)："})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
    EXPECT_EQ(d->CheckBoxRecVideo->text(), QStringLiteral("启动录像"));

    // The field holds the object's own "ID" option: the operator's "1" comes back from its file,
    // and an object of the same camera without one shows it empty (to the viewer control family
    // an empty ID means its current channel, so the camera's number is not put there).
    const RMapItemData stored{21, 0, mdVideo, 1, 1, QStringLiteral("door")};
    const RMapItemData fresh{22, 0, mdVideo, 1, 1, QStringLiteral("door")};
    {
        TMapBVideo obj(stored);
        d->MapVideoObj = &obj;
        d->show();
        d->EditID->setText(QStringLiteral(" 1 "));
        d->BitBtn_OK->click();
        ASSERT_EQ(d->result(), QDialog::Accepted);
        d->MapVideoObj = nullptr;
    }
    struct
    {
        const RMapItemData &item;
        const char *shown;
    } cases[] = {{stored, "1"}, {fresh, ""}, {stored, "1"}};
    QImage drawn[2];
    for (const auto &c : cases) {
        TMapBVideo obj(c.item);
        d->MapVideoObj = &obj;
        d->show();
        EXPECT_EQ(d->EditID->text(), QString::fromLatin1(c.shown)) << c.item.MapItemID;
        drawn[c.item.MapItemID == fresh.MapItemID] = d->EditID->grab().toImage();
        d->hide();
        d->MapVideoObj = nullptr;
    }
    // The stored ID reaches the screen: its field is drawn otherwise than the empty one.
    ASSERT_FALSE(drawn[0].isNull());
    EXPECT_NE(drawn[0], drawn[1]);
}
