// The camera list over TVideo.
#include "video/TAllVideoDev.h"

#include "data/TDataOp.h"
#include "data/TMDHardware.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObjectUI.h"
#include "foundation/TVirtualStringTree.h"

#include <QComboBox>

// Keeps the camera records in memory in step with their table. InitAllData reads every row into
// FItems, which owns the TVideoDev objects; lookups and the two display methods only read that
// list. AddVideo, DeleteVideo and EdiTVideoDev go to the data layer first and touch the list or
// record according to its result code, where 0 means success. Freeing the list also runs the
// registered clean-up hooks.
TAllVideoDev *AllVideoDev = nullptr;

namespace {
QList<std::function<void()>> &ClearHooks()
{
    // A function-local static exists from the first call on, so a hook can be added during static
    // initialisation whatever order the source files come in.
    static QList<std::function<void()>> hooks;
    return hooks;
}
} // namespace

bool TVideoDev::EdiTVideoDev(const RCameraInfo &AData)
{
    return EditData(GetMDHardware()->EditVideo(AData), AData);
}

TAllVideoDev::~TAllVideoDev()
{
    // The cameras go before the hooks run, so no camera of this list is left when a family cleans
    // up its library. The hooks stay registered and would run again for another list.
    ClearAllData();
    for (const std::function<void()> &hook : ClearHooks())
        hook();
}

void TAllVideoDev::AddClearHook(std::function<void()> AHook)
{
    ClearHooks().append(std::move(AHook));
}

void TAllVideoDev::ClearAllData()
{
    // FItems is emptied before the objects are deleted, so code reached from a destructor sees an
    // empty list and not dangling pointers.
    const QList<TVideoDev *> items = std::exchange(FItems, {});
    qDeleteAll(items);
    FNewObject = nullptr;
}

RCameraInfo TAllVideoDev::RowToRecord(const QSqlQuery &ARow, qint32 AIndex)
{
    auto text = [&](const char *name) { return TDataOp::Field(ARow, QString::fromLatin1(name)).toString(); };
    RCameraInfo r;
    r.index = AIndex;
    r.VideoID = TDataOp::Field(ARow, QStringLiteral("VideoID")).toInt();
    r.UserName = text("username");
    r.PassWord = text("password");
    const qint64 type = TDataOp::Field(ARow, QStringLiteral("VideoType")).toLongLong();
    // A type number above 15 falls back to F613: 15 is kept, 16 becomes F613. The test comes
    // before the cast, which would otherwise wrap 256 to 0.
    r.VideoType = type > 15 ? F613 : TCameraType(quint8(type));
    r.ConnectType = TCameraConnectType(quint8(TDataOp::Field(ARow, QStringLiteral("connectType")).toLongLong()));
    r.IP = text("ip");
    r.Port = TDataOp::Field(ARow, QStringLiteral("Port")).toInt();
    r.subnet = text("subnet");
    r.gateway = text("gateway");
    r.mac = text("mac");
    r.FileName = text("FileName");
    r.VideoName = text("VideoName");
    r.Location = text("Location");
    r.Enable = TDataOp::Field(ARow, QStringLiteral("Enable")).toBool();
    return r;
}

void TAllVideoDev::InitAllData()
{
    // Cleared before the query, so a failed query leaves an empty list and not the old one.
    ClearAllData();
    std::optional<QSqlQuery> rows = GetMDHardware()->GetVideoDataSet();
    if (!rows)
        return;
    qint32 index = 0;
    while (rows->next())
        FItems.append(new TVideoDev(RowToRecord(*rows, index++)));
    rows->finish();
}

void TAllVideoDev::GeTVideoDev(qint32 ID, RCameraInfo &AResult) const
{
    // A VideoID of 0 is the caller's sign that nothing matched; the other fields of AResult then
    // keep what they held.
    AResult.VideoID = 0;
    if (TVideoDev *dev = GeTVideoDevByID(ID))
        AResult = dev->Data();
}

TVideoDev *TAllVideoDev::GeTVideoDevByID(qint32 ID) const
{
    for (TVideoDev *dev : FItems)
        if (dev->Data().VideoID == ID)
            return dev;
    return nullptr;
}

void TAllVideoDev::ShowInVTV(TVirtualStringTree *VTV) const
{
    TVTVModel *model = VTV->Model();
    model->Clear();
    model->BeginUpdate();
    for (const TVideoDev *dev : FItems) {
        TVirtualNode *node = model->AddChild(nullptr, dev->Data());
        model->SetCheckType(node, ctCheckBox);
    }
    model->EndUpdate();
}

void TAllVideoDev::ShowVideo(bool ShowAll, qint32 LastID, QComboBox *CBox) const
{
    CBox->clear();
    if (ShowAll)
        CBox->addItem(TPublicObjectUI::AllNameStr(), -1);
    for (const TVideoDev *dev : FItems)
        CBox->addItem(dev->Data().VideoName, dev->Data().VideoID);
    // findData gives -1 for an ID that is not listed, and setCurrentIndex(-1) selects nothing.
    // With ShowAll, a LastID of -1 finds the first entry instead.
    CBox->setCurrentIndex(CBox->findData(LastID));
}

bool TAllVideoDev::AddVideo(RCameraInfo &Data)
{
    TMDHardware *hw = GetMDHardware();
    // The work is done on a copy, so Data is unchanged whenever this returns false; it receives
    // the new ID only at the end.
    RCameraInfo added = Data;
    int code = hw->AddVideo(added);
    // The insert leaves Location out; it is written at once so that it survives a reload (an
    // RTSP camera's stream address lives there).
    if (code == 0 && !added.Location.isEmpty() && hw->EditVideo(added) != 0) {
        // The row just inserted is taken out again, so no camera without its Location stays in the
        // table. Any non-zero code leads to the false return below.
        hw->DelVideo(added);
        code = 8;
    }
    if (code != 0)
        return false;
    auto *dev = new TVideoDev(added);
    // Until AddObj accepts the object it belongs to this method, hence the delete on refusal.
    if (!AddObj(code, dev)) {
        delete dev;
        return false;
    }
    Data.VideoID = added.VideoID;
    return true;
}

bool TAllVideoDev::DeleteVideo(TVideoDev *Obj)
{
    // Membership is checked by pointer value before Obj is dereferenced, so a pointer that is no
    // longer in the list is turned away unread.
    if (!Obj || !FItems.contains(Obj))
        return false;
    if (!GetAppLanguage()->AskToDelete(GetAppLanguage()->GetLanguageStr(141), Obj->Data().VideoName))
        return false;
    // The row goes first; if that fails, Obj stays alive for its holders.
    if (!DelObj(GetMDHardware()->DelVideo(Obj->Data()), Obj))
        return false;
    // FNewObject may name the same camera and would dangle after the delete.
    if (FNewObject == Obj)
        FNewObject = nullptr;
    delete Obj;
    return true;
}
