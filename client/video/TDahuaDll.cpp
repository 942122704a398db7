// The Dahua library object: binding table, initialisation, the library's callbacks.
#include "video/TDahuaDll.h"

#include "data/ProgramFlags.h"
#include "maps/TAllMapObject.h"
#include "video/TVideoBase.h"
#include "video/VendorLibrary.h"

namespace {
// Loads the Dahua library once, binds its functions and receives its callbacks. Get creates the
// single instance on first use, and DllisOK tells whether loading and CLIENT_Init both succeeded.
// The callbacks are static and get no object pointer: a lost login is posted to the map objects by
// its ID, while stream data finds its device through the Streams table by play handle.
TDahuaDll *Instance = nullptr;
const QString Family = QStringLiteral("Dahua");
} // namespace

TDahuaDll *TDahuaDll::Get()
{
    if (!Instance)
        Instance = new TDahuaDll;
    return Instance;
}

void TDahuaDll::Release()
{
    // Instance is null before the unloading starts, and a second Release does nothing. A later Get
    // would load the library afresh.
    if (TDahuaDll *o = std::exchange(Instance, nullptr)) {
        o->FDll.Unload();
        delete o;
    }
}

TCallbackTable<TVideoBase> &TDahuaDll::Streams()
{
    // The table is not part of the instance, so callbacks can use it without asking for Instance,
    // and it outlasts Release.
    static TCallbackTable<TVideoBase> table;
    return table;
}

TDahuaDll::TDahuaDll()
{
    const QString file = VendorLibraryFile(QString::fromLatin1(LibraryKey), QString::fromLatin1(LibraryPath));
    DllisOK = LoadVendorLibrary(FDll, Family, file,
                                {
                                    {"CLIENT_Init", true, VendorSlot(CLIENT_Init)},
                                    {"CLIENT_Cleanup", false, &CLIENT_Cleanup},
                                    {"CLIENT_SetConnectTime", true, VendorSlot(CLIENT_SetConnectTime)},
                                    {"CLIENT_Login", true, VendorSlot(CLIENT_Login)},
                                    {"CLIENT_Logout", true, VendorSlot(CLIENT_Logout)},
                                    {"CLIENT_RealPlay", true, VendorSlot(CLIENT_RealPlay)},
                                    {"CLIENT_StopRealPlay", true, VendorSlot(CLIENT_StopRealPlay)},
                                    {"CLIENT_CapturePicture", true, VendorSlot(CLIENT_CapturePicture)},
                                    {"CLIENT_SaveRealData", true, VendorSlot(CLIENT_SaveRealData)},
                                    {"CLIENT_StopSaveRealData", true, VendorSlot(CLIENT_StopSaveRealData)},
                                    {"CLIENT_SetupDeviceTime", true, VendorSlot(CLIENT_SetupDeviceTime)},
                                    {"CLIENT_SetAutoReconnect", true, VendorSlot(CLIENT_SetAutoReconnect)},
                                    {"CLIENT_SetRealDataCallBack", true, VendorSlot(CLIENT_SetRealDataCallBack)},
                                });
    // The object stays in place after a failure and Get still returns it, so a non-null pointer is
    // no proof of a usable library; DllisOK is.
    if (!DllisOK)
        return;
    // CLIENT_Init answers 0 on failure. The settings below need an initialised library and are
    // skipped then.
    if (CLIENT_Init(&TDahuaDll::DoDisConnect, nullptr) == 0) {
        VendorLibraryFailed(Family, file, QStringLiteral("CLIENT_Init failed"));
        DllisOK = false;
        return;
    }
    CLIENT_SetConnectTime(300, 1);
    CLIENT_SetAutoReconnect(&TDahuaDll::DoReConnect, nullptr);
}

void TDahuaDll::DoDisConnect(qint32 lLoginID, char *, qint32, void *)
{
    // Posted by value: the UI thread hands it to the Dahua devices, each checking its login.
    TAllMapObject::PostDisConnect(lLoginID, DaHua);
}

// Registering this handler is what turns on the library's own reconnecting; there is nothing to do
// when it reports success.
void TDahuaDll::DoReConnect(qint32, char *, qint32, void *) {}

void TDahuaDll::DoRealData(qint32 lRealHandle, quint32 dwDataType, unsigned char *, quint32, void *)
{
    // Only data of type 0 counts as a sign of life, and once the program is exiting the devices
    // are left alone.
    if (dwDataType != 0 || AppExiting.load(std::memory_order_relaxed))
        return;
    // With keeps the device filed until the lambda returns, because Set and Remove wait for
    // readers. The work must therefore stay short and must not call Set or Remove on this table:
    // that would wait for its own reader count forever. An unknown handle is ignored.
    Streams().With(lRealHandle, [](TVideoBase *device) { device->ResetVideoTimer(); });
}
