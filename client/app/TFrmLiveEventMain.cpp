#include "TFrmLiveEventMain.h"

TFrmLiveEventMain::TFrmLiveEventMain(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FrmLiveEventMain"));
    setWindowTitle(QStringLiteral("Velmora"));
    resize(1024, 768);
}
