// The base of list dialogs: the grid, its pop-up menu and the virtual list actions.
#include "foundation/TFrmVEdit.h"

#include <QVBoxLayout>

#include "foundation/TAllStype.h"
#include "foundation/TFormLang.h"
#include "foundation/TFrmEditHead.h"
#include "foundation/TVirtualStringTree.h"
#include "foundation/VTVPrint.h"

namespace {
QString lang(const char *key, const char *def)
{
    return GetAppLanguage()->LanguageStr(QString::fromLatin1(key), QString::fromUtf8(def));
}
} // namespace

TFrmVEdit::TFrmVEdit(QWidget *parent) : TKVBEditFrm(parent)
{
    MVTV = new TVirtualStringTree(PanelBack);
    MVTV->setObjectName(QStringLiteral("MVTV"));
    MVTV->setContextMenuPolicy(Qt::CustomContextMenu);
    BodyLayout()->addWidget(MVTV, 1);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    auto item = [this](const char *name, const char *key, const char *def) {
        QAction *a = PopupMenu->addAction(lang(key, def));
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    NAdd = item("NAdd", "Add", "增加");
    NDel = item("NDel", "Delete", "删除");
    NEdit = item("NEdit", "Edit", "修改");
    NRefresh = item("NRefresh", "Refresh", "刷新");
    PopupMenu->addSeparator();
    NPrint = item("NPrint", "Print", "打印");
    NExportRtf = item("NExportRtf", "ExportRtf", "导出RTF...");
    NExportTxt = item("NExportTxt", "ExportTxt", "导出文本...");
    NExportHtml = item("NExportHtml", "ExportHtml", "导出HTML...");
    NExportXls = item("NExportXls", "ExportXls", "导出Excel...");
    PopupMenu->addSeparator();
    NColumns = item("NColumns", "ColumnSet", "列设置...");

    connect(NAdd, &QAction::triggered, this, [this] { AddInfo(); });
    connect(NDel, &QAction::triggered, this, [this] { DelInfo(); });
    connect(NEdit, &QAction::triggered, this, [this] { EditInfo(); });
    connect(NRefresh, &QAction::triggered, this, [this] { RefreshInfo(); });
    connect(NPrint, &QAction::triggered, this, [this] { PrintVTVOnDefaultPrinter(MVTV); });
    connect(NExportRtf, &QAction::triggered, this, [this] { printVTV(1, MVTV, 0); });
    connect(NExportTxt, &QAction::triggered, this, [this] { printVTV(2, MVTV, 0); });
    connect(NExportHtml, &QAction::triggered, this, [this] { printVTV(3, MVTV, 0); });
    connect(NExportXls, &QAction::triggered, this, [this] { printVTV(4, MVTV, 0); });
    connect(NColumns, &QAction::triggered, this, &TFrmVEdit::EditColumns);
    connect(MVTV, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupMenu->popup(MVTV->viewport()->mapToGlobal(p)); });
    connect(MVTV, &QAbstractItemView::doubleClicked, this, [this] { EditInfo(); });
}

void TFrmVEdit::EditColumns()
{
    TFrmEditHead *d = GetFrmEditHead();
    d->OwnerFormName = metaObject()->className();
    d->VTVFormLang = GetFormLanguage();
    d->VTVC = MVTV;
    d->VTVHeadManager = VTVHeadManager();
    d->exec();
}

void TFrmVEdit::loadLanguage()
{
    TKVBEditFrm::loadLanguage();
    LoadVTVLayout(MVTV);
}

void TFrmVEdit::loadStype()
{
    TKVBEditFrm::loadStype();
    GetAllStype()->ShowStypteVTV(QStringLiteral("VTV"), MVTV);
}
