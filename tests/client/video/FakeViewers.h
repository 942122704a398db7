#pragma once
// Fake viewer controls for the viewer-control camera families: each records its calls with
// their arguments as text, answers as told, raises the control's events on request, and writes
// capture and recording files where the real control would.
//
//   vmtest::FakeViewers fakes;          // registers a provider per key; unregisters at the end
//   TVideoBase *d = CreateVideoDev(...);
//   fakes.Calls                         // "AddDev4(902,1,1,pw,user,name,8000,10.0.0.5)", ...

#include "video/ViewerControls.h"
#include "video/ViewerRegistry.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

namespace vmtest {

// Writes a small picture (BMP or JPEG by the name's extension, any case) of one colour.
inline bool WritePicture(const QString &AFile, QColor AColor, const char *AFormat = nullptr)
{
    QImage img(48, 32, QImage::Format_RGB32);
    img.fill(AColor);
    return img.save(AFile, AFormat);
}

struct FakeViewerLog
{
    QStringList Calls;
    // Answers: AxRemote's method results (0 success), GSViewerX's (above 0 success), WEB's
    // (low 16 bits not 0), JBN SnapShot's.
    int AxAnswer = 0, GSAnswer = 1, WebAnswer = 1, SnapAnswer = 1;
    int LinkState = 1;     // property 237
    int CurChannel = 7;    // WEB's GetCurChannel
    bool WriteFiles = true;
    QString CaptureDir;    // where the JBN fake puts its snapshots
    int Snapshots = 0;
    void Add(const QString &ACall) { Calls << ACall; }
};

inline QString Args(std::initializer_list<QString> AItems)
{
    return QStringList(AItems).join(u',');
}

class FakeAxRemote : public TAxRemote
{
public:
    FakeAxRemote(QWidget *AOwner, FakeViewerLog *ALog) : TAxRemote(AOwner), L(ALog) {}
    void SetIntProperty(int ADispId, int AValue) override { L->Add(QStringLiteral("prop %1=%2").arg(ADispId).arg(AValue)); }
    int GetIntProperty(int ADispId) override
    {
        L->Add(QStringLiteral("get %1").arg(ADispId));
        return ADispId == LinkStateId ? L->LinkState : 0;
    }
    int AddDev4(int nDevType, int bLan, int nChannelID, const QString &szPwd, const QString &szAcc, const QString &szDevName,
                int nTCPPort, const QString &szID) override
    {
        L->Add(QStringLiteral("AddDev4(%1)").arg(Args({QString::number(nDevType), QString::number(bLan), QString::number(nChannelID),
                                                          szPwd, szAcc, szDevName, QString::number(nTCPPort), szID})));
        return 0;
    }
    int ConnectAll() override { return L->Add(QStringLiteral("ConnectAll")), 0; }
    int DisConnectAll() override { return L->Add(QStringLiteral("DisConnectAll")), 0; }
    int Capture(const QString &FileName) override
    {
        L->Add(QStringLiteral("Capture(%1)").arg(FileName));
        if (L->WriteFiles)
            WritePicture(FileName, Qt::darkCyan, "BMP");
        return L->AxAnswer;
    }
    int StartRec(const QString &FileName) override
    {
        L->Add(QStringLiteral("StartRec(%1)").arg(FileName));
        if (L->WriteFiles)
            QFile(FileName).open(QIODevice::WriteOnly);
        return L->AxAnswer;
    }
    int StopRec() override { return L->Add(QStringLiteral("StopRec")), 0; }

private:
    FakeViewerLog *L;
};

class FakeGSViewerX : public TGSViewerX
{
public:
    FakeGSViewerX(QWidget *AOwner, FakeViewerLog *ALog) : TGSViewerX(AOwner), L(ALog) {}
    void SetIntProperty(int ADispId, int AValue) override { L->Add(QStringLiteral("prop %1=%2").arg(ADispId).arg(AValue)); }
    void SetStrProperty(int ADispId, const QString &AValue) override { L->Add(QStringLiteral("prop %1=%2").arg(ADispId).arg(AValue)); }
    void SetConnectType(int AValue) override { L->Add(QStringLiteral("ConnectType=%1").arg(AValue)); }
    void VideoParamAdjust(int b, int c, int s, int d) override
    {
        L->Add(QStringLiteral("VideoParamAdjust(%1,%2,%3,%4)").arg(b).arg(c).arg(s).arg(d));
    }
    void VideoParamGet() override { L->Add(QStringLiteral("VideoParamGet")); }
    void StartView() override { L->Add(QStringLiteral("StartView")); }
    void StopView() override { L->Add(QStringLiteral("StopView")); }
    int CaptureBMP(const QString &filename) override
    {
        L->Add(QStringLiteral("CaptureBMP(%1)").arg(filename));
        if (L->WriteFiles)
            WritePicture(filename, Qt::darkYellow, "BMP");
        return L->GSAnswer;
    }
    int StartRecord(const QString &filename, int seconds, int loop) override
    {
        L->Add(QStringLiteral("StartRecord(%1,%2,%3)").arg(filename).arg(seconds).arg(loop));
        if (L->WriteFiles)
            QFile(filename).open(QIODevice::WriteOnly);
        return L->GSAnswer;
    }
    void StopRecord() override { L->Add(QStringLiteral("StopRecord")); }
    void StopMD() override { L->Add(QStringLiteral("StopMD")); }

private:
    FakeViewerLog *L;
};

class FakeJBNVOCX : public TJBNVOCX
{
public:
    FakeJBNVOCX(QWidget *AOwner, FakeViewerLog *ALog) : TJBNVOCX(AOwner), L(ALog) {}
    int OpenServer(const QString &ip, int port, const QString &user, const QString &pw) override
    {
        L->Add(QStringLiteral("OpenServer(%1)").arg(Args({ip, QString::number(port), user, pw})));
        return 1;
    }
    int OpenChannel(int nChannel, QWidget *wnd) override
    {
        L->Add(QStringLiteral("OpenChannel(%1,%2)").arg(nChannel).arg(wnd ? wnd->objectName() : QStringLiteral("none")));
        return 1;
    }
    int CloseChannel(int n) override { return L->Add(QStringLiteral("CloseChannel(%1)").arg(n)), 1; }
    int CloseServer() override { return L->Add(QStringLiteral("CloseServer")), 1; }
    // Writes snapshot N as "<N>.JPG" into the capture folder, each a second newer than the last,
    // in a colour of its own (SnapshotColor).
    int SnapShot(int n) override
    {
        L->Add(QStringLiteral("SnapShot(%1)").arg(n));
        if (L->SnapAnswer && L->WriteFiles && !L->CaptureDir.isEmpty()) {
            QDir().mkpath(L->CaptureDir);
            ++L->Snapshots;
            // Names that sort against their age: the pairing must go by time, not by name.
            const QString file = QDir(L->CaptureDir).filePath(QStringLiteral("%1.JPG").arg(100 - L->Snapshots));
            WritePicture(file, SnapshotColor(L->Snapshots), "JPG");
            QFile f(file);
            f.open(QIODevice::ReadWrite);
            f.setFileTime(QDateTime::currentDateTime().addSecs(L->Snapshots - 100), QFileDevice::FileModificationTime);
        }
        return L->SnapAnswer;
    }
    void ShowSetup(int bShow, int hServer, const QString &cs) override
    {
        L->Add(QStringLiteral("ShowSetup(%1,%2,%3)").arg(bShow).arg(hServer).arg(cs));
    }
    int GetSelectChannel() override { return 4; }
    static QColor SnapshotColor(int N) { return QColor::fromHsv((N * 97) % 360, 255, 255); }

private:
    FakeViewerLog *L;
};

class FakeWeb : public TWeb
{
public:
    FakeWeb(QWidget *AOwner, FakeViewerLog *ALog) : TWeb(AOwner), L(ALog) {}
    int Login(const QString &a, int port, const QString &u, const QString &p) override
    {
        L->Add(QStringLiteral("Login(%1)").arg(Args({a, QString::number(port), u, p})));
        return 0;
    }
    int StartPlayAll() override { return L->Add(QStringLiteral("StartPlayAll")), 1; }
    int StopRealPlayAll() override { return L->Add(QStringLiteral("StopRealPlayAll")), 1; }
    int GetCurChannel() override { return L->Add(QStringLiteral("GetCurChannel")), L->CurChannel; }
    int BMPChannelCapturePicture(int channel, const QString &path) override
    {
        L->Add(QStringLiteral("BMPChannelCapturePicture(%1,%2)").arg(channel).arg(path));
        if (L->WriteFiles)
            WritePicture(path, Qt::magenta, "BMP");
        return L->WebAnswer;
    }
    int BMPCapturePicture(const QString &path) override { return L->Add(QStringLiteral("BMPCapturePicture(%1)").arg(path)), L->WebAnswer; }
    int StartChannelRecord(int ch, const QString &file, int type) override
    {
        L->Add(QStringLiteral("StartChannelRecord(%1,%2,%3)").arg(ch).arg(file).arg(type));
        return L->WebAnswer;
    }
    int StopChannelRecord(int ch) override { return L->Add(QStringLiteral("StopChannelRecord(%1)").arg(ch)), 1; }
    void ShowDeviceConfig() override { L->Add(QStringLiteral("ShowDeviceConfig")); }

private:
    FakeViewerLog *L;
};

// Registers the four fakes under every key the families ask for; unregisters them again.
struct FakeViewers : FakeViewerLog
{
    FakeViewers()
    {
        ViewerRegistry::Register(ViewerRegistry::AxRemoteLib, [this](QWidget *o) { return new FakeAxRemote(o, this); });
        for (const QString &key : {ViewerRegistry::GSViewerXLib, ViewerRegistry::GSViewerXClass})
            ViewerRegistry::Register(key, [this](QWidget *o) { return new FakeGSViewerX(o, this); });
        ViewerRegistry::Register(ViewerRegistry::JBNVOCXClass, [this](QWidget *o) { return new FakeJBNVOCX(o, this); });
        ViewerRegistry::Register(ViewerRegistry::WebClass, [this](QWidget *o) { return new FakeWeb(o, this); });
    }
    ~FakeViewers()
    {
        for (const QString &key : {ViewerRegistry::AxRemoteLib, ViewerRegistry::GSViewerXLib, ViewerRegistry::GSViewerXClass,
                                   ViewerRegistry::JBNVOCXClass, ViewerRegistry::WebClass})
            ViewerRegistry::Register(key, nullptr);
    }
    FakeViewers(const FakeViewers &) = delete;
    FakeViewers &operator=(const FakeViewers &) = delete;
};

} // namespace vmtest
