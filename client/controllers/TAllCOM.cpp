// The serial nets and the binding of the outside RS485 library.
#include "controllers/TAllCOM.h"

#include <QLoggingCategory>
#include <QSqlQuery>

#include "controllers/TColumns.h"

#include <chrono>
#include <dlfcn.h>

#include "controllers/TTcpThread.h"
#include "data/TMDHardware.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

Q_LOGGING_CATEGORY(lcCOM, "velmora.serial")

TAllCOM *AllCOM = nullptr;
std::atomic<int> TCOM::WaitExtraMs{1500};

TCOM::TCOM(const RCOM &AData, const PordexaMachine *Machine) : TBClass(AData), FMachine(Machine) {}

TCOM::~TCOM()
{
    FThread.reset();
    Close();
}

bool TCOM::Open()
{
    if (FCOMOpened)
        return true;
    if (!FMachine || !FMachine->OpenPort || FData.NetID <= 0 || !FData.Enable || FData.COMName.isEmpty())
        return false;
    const QByteArray port = FData.COMName.toLocal8Bit();
    if (FMachine->OpenPort(FData.NetID, port.constData(), FData.Rate) != 1) {
        qCWarning(lcCOM) << "serial net" << FData.NetID << "could not open" << FData.COMName;
        return false;
    }
    FCOMOpened = true;
    return true;
}

void TCOM::Close()
{
    if (FCOMOpened.exchange(false) && FMachine && FMachine->ClosePort)
        FMachine->ClosePort(FData.NetID);
}

bool TCOM::Wait2Run()
{
    const int wait = GetConfig()->RunConfig().RS485Delay + WaitExtraMs;
    std::unique_lock lock(FLock);
    if (!FFree.wait_for(lock, std::chrono::milliseconds(wait), [this] { return !FisRun; }))
        return false;
    FisRun = true;
    return true;
}

void TCOM::ClearRun()
{
    {
        std::lock_guard lock(FLock);
        FisRun = false;
    }
    FFree.notify_one();
}

bool TCOM::Run(const std::function<int(const PordexaMachine &)> &call, int &code)
{
    if (!FMachine || !FCOMOpened) {
        code = 3;
        return false;
    }
    if (!Wait2Run()) {
        code = 4;
        return false;
    }
    const int r = call(*FMachine);
    ClearRun();
    code = r == 1 ? -1 : 6;
    return r == 1;
}

TTcpThread *TCOM::Thread()
{
    if (!FThread)
        FThread = std::make_unique<TTcpThread>();
    return FThread.get();
}

TAllCOM::TAllCOM()
{
    const QString path = ProgramPath::Folder() + QStringLiteral("libPordexa.so");
    FLib = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!FLib) {
        qCWarning(lcCOM).noquote() << "RS485 library not loaded, serial nets stay closed:" << dlerror();
    } else if (auto fn = reinterpret_cast<PordexaMachineDllFn>(dlsym(FLib, "MachineDll")); !fn || !fn()) {
        qCWarning(lcCOM) << "RS485 library has no MachineDll, serial nets stay closed";
        dlclose(FLib);
        FLib = nullptr;
    } else {
        FMachine = fn();
    }
    IniFile ini(ProgramPath::Folder() + QStringLiteral("COM485.ini"));
    FPortNames = ini.ReadSection(QStringLiteral("COM485"));
}

TAllCOM::~TAllCOM()
{
    TAllCOM::ClearAllData();
    if (FLib)
        dlclose(FLib);
}

void TAllCOM::ClearAllData()
{
    qDeleteAll(FItems);
    FItems.clear();
    FNewObject = nullptr;
}

void TAllCOM::InitAllData()
{
    ClearAllData();
    if (auto q = GetMDHardware()->GetCOMDataSet()) {
        int i = 0;
        TColumns v(*q);
        while (q->next()) {
            RCOM c;
            c.Item = i++;
            c.NetID = v("NetID").toInt();
            c.NetName = v("NetName").toString();
            c.COMName = v("COMName").toString();
            c.Rate = v("BaudRate").toInt();
            c.Enable = v("Enable").toBool();
            c.Computer = v("Computer").toString();
            auto *net = new TCOM(c, FMachine);
            net->Open();
            FItems.append(net);
        }
    }
    RCOM tcp;
    tcp.NetID = 0;
    tcp.Item = FItems.size();
    tcp.Enable = true;
    tcp.NetName = GetAppLanguage()->GetLanguageStr(126);
    tcp.COMName = GetAppLanguage()->GetLanguageStr(127);
    FItems.append(new TCOM(tcp, FMachine));
}

bool TAllCOM::Exits(qint32 NetID) const
{
    return GetCOMByID(NetID) != nullptr;
}

TCOM *TAllCOM::GetCOMByID(qint32 NetID) const
{
    for (TCOM *c : FItems)
        if (c->Data().NetID == NetID)
            return c;
    return nullptr;
}
