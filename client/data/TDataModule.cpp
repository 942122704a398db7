#include "data/TDataModule.h"

#include "data/TDataOp.h"
#include "data/TDataSystem.h"

TDataModule::TDataModule(TDataSystem *DataSystem, const QString &ClassName)
    : FDS(DataSystem ? DataSystem : GetDataSystem()), FClassName(ClassName)
{
}

int TDataModule::GetDBType() const
{
    return FDS->GetDBType();
}

QSqlDatabase TDataModule::db()
{
    QString err;
    if (!FDS->Connect(&err))
        throw TDataError(err);
    return FDS->ADOConnection();
}

void TDataModule::log(const QString &msg, const QString &FunName) const
{
    FDS->LogSoftInfo(msg, FClassName, FunName);
}

int TDataModule::code(const char *FunName, const std::function<int()> &op)
{
    try {
        return op();
    } catch (const TDataStepError &e) {
        log(TDataOp::Message(e), e.Step);
        return 8;
    } catch (const std::exception &e) {
        log(TDataOp::Message(e), QString::fromLatin1(FunName));
        return 8;
    }
}
