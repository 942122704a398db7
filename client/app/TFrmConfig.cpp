// The options dialog: controls per setting, load and save through the settings' setters.
#include "app/TFrmConfig.h"

#include "access/TAllEmployee.h"

#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TLangType.h"
#include "foundation/TPublicFunUI.h"
#include "foundation/UDataType.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QPointer>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

#include <memory>

namespace {

// Owns the one dialog. It stays empty until GetFrmConfig is first called and becomes empty again
// after FreeFrmConfig.
std::unique_ptr<TFrmConfig> g_frmConfig;

// The employee colour panels' fields, in the order of the panels.
TColor REmpColor::*const kEmpFields[] = {&REmpColor::DisableEmpColor,  &REmpColor::EmpLeaveColor,
                                         &REmpColor::OutTimeEmpColor,  &REmpColor::ChangeEmpCardColor,
                                         &REmpColor::NoAccessEmpColor, &REmpColor::ChangeEmpAccessColor,
                                         &REmpColor::NoKQEmpColor};

// Makes a child widget with its object name set. The parent owns the result, so callers keep plain
// pointers and never delete them.
template <class T> T *Make(QWidget *parent, const char *name, const char *text = nullptr)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    // The check is made at compile time, per widget type: for a type without setText the text
    // argument is dropped silently, so such a widget needs its caption set another way.
    if constexpr (requires { w->setText(QString()); }) {
        if (text)
            w->setText(QString::fromUtf8(text));
    }
    return w;
}

// The rows of a file dialog that a player may be: folders and files one may run.
class TRunnableFiles : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Row and parent are given in the source model's terms, so the file is looked up there and not
    // through the proxy.
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        // With any other kind of source model nothing can be judged by file, so all its rows stay
        // visible.
        auto *files = qobject_cast<QFileSystemModel *>(sourceModel());
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        // Folders pass whatever their permissions, or the operator could not walk down to a
        // program. The execute check is limited to files because folders usually carry that
        // permission as well.
        return info.isDir() || (info.isFile() && info.isExecutable());
    }
};

TRzButton *Button(QWidget *parent, const char *name, const char *text)
{
    auto *b = Make<TRzButton>(parent, name, text);
    // Push buttons in a dialog are auto-default unless told otherwise; without this, Enter in an
    // edit could press a "..." or colour button instead of confirming.
    b->setAutoDefault(false);
    return b;
}

// A row of the grid: caption label and control. The label is named after the control
// ("Label" + its name), so the language store holds its caption too.
void Row(QGridLayout *g, const QString &caption, QWidget *w, QWidget *extra = nullptr)
{
    // The row number is taken once, before anything is added: adding the label already raises
    // rowCount, so asking again would put the control one row lower. An empty grid reports one
    // row, so a first call here lands in row 1.
    const int r = g->rowCount();
    if (!caption.isEmpty()) {
        auto *label = new QLabel(caption);
        label->setObjectName(QStringLiteral("Label") + w->objectName());
        g->addWidget(label, r, 0);
    }
    g->addWidget(w, r, 1);
    if (extra)
        g->addWidget(extra, r, 2);
}

// Takes UTF-8 literals. A null caption becomes an empty string, which leaves out the label, as the
// attendance colours use it.
void Row(QGridLayout *g, const char *caption, QWidget *w, QWidget *extra = nullptr)
{
    Row(g, caption ? QString::fromUtf8(caption) : QString(), w, extra);
}

// Reads a whole number from an edit, ignoring blanks around it. " 30 " gives 30; an empty text,
// "30s" or a number too large for 32 bits gives def. Negative numbers pass unchanged.
qint32 NumberOr(const QString &text, qint32 def)
{
    bool ok = false;
    const qint32 v = text.trimmed().toInt(&ok);
    return ok ? v : def;
}

// Text colour comes first, background second. The sample panel is itself the store of the chosen
// colours: SaveConfig reads them back from it.
void SetPanelColors(TFrmConfig::RColorPanel &p, TColor font, TColor back)
{
    p.Panel->Font.Color = font;
    p.Panel->Color = back;
    p.Panel->ApplyLook();
}

} // namespace

// Makes the dialog at the first call and hands out the same one afterwards. The caller does not
// own it, and the pointer is invalid once FreeFrmConfig has run.
TFrmConfig *GetFrmConfig()
{
    if (!g_frmConfig)
        g_frmConfig = std::make_unique<TFrmConfig>();
    return g_frmConfig.get();
}

// Does nothing when no dialog was made. A later GetFrmConfig would build a new one.
void FreeFrmConfig()
{
    g_frmConfig.reset();
}

// Builds a colour sample with its two pick buttons, named after the sample: "LogColorOk" gives
// "LogColorOkFore" and "LogColorOkBack". The three widgets get a parent here but no place in a
// layout; the caller must add them to its grid.
TFrmConfig::RColorPanel TFrmConfig::colorPanel(QWidget *parent, const char *name, const char *caption)
{
    RColorPanel p;
    p.Panel = Make<TRzPanel>(parent, name);
    p.Panel->Caption = QString::fromUtf8(caption);
    p.Panel->setMinimumSize(120, 22);
    // The sample shows the chosen colours as the lists draw them; a grey frame shows its edge
    // whatever they are, and the tip names it.
    p.Panel->BorderOuter = 1;
    p.Panel->FlatColor = 0x808080;
    p.Panel->setToolTip(p.Panel->Caption);
    p.Panel->ApplyLook();
    p.Fore = Button(parent, (QByteArray(name) + "Fore").constData(), "前景色");
    p.Back = Button(parent, (QByteArray(name) + "Back").constData(), "背景色");
    // The handlers hold the panel's pointer and not p, which is a local that ends with this call;
    // the widget itself lives on with its parent.
    TRzPanel *panel = p.Panel;
    // The picker starts from the present text colour and works on a copy, so a cancelled choice
    // leaves the sample as it was. A chosen colour is only shown here; it reaches the settings
    // through SaveConfig.
    connect(p.Fore, &QPushButton::clicked, this, [this, panel] {
        TColor c = panel->Font.Color;
        if (AskColor && AskColor(c)) {
            panel->Font.Color = c;
            panel->ApplyLook();
        }
    });
    // The same for the background, which is the panel's own colour and not its font's.
    connect(p.Back, &QPushButton::clicked, this, [this, panel] {
        TColor c = panel->Color;
        if (AskColor && AskColor(c)) {
            panel->Color = c;
            panel->ApplyLook();
        }
    });
    return p;
}

TFrmConfig::TFrmConfig(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("FrmConfig"));
    setWindowTitle(QStringLiteral("选项"));
    resize(560, 480);
    // The colour and program pickers are function members, looked up at each click, so they can be
    // replaced after construction. This one returns false on cancel and then leaves C untouched.
    AskColor = [this](TColor &c) {
        const QColor chosen = QColorDialog::getColor(ColorToQColor(c), this);
        // A cancelled colour dialog returns an invalid colour.
        if (!chosen.isValid())
            return false;
        c = QColorToColor(chosen);
        return true;
    };
    AskExeFile = [this](const QString &folder) {
        // The dialog is freed when this function returns, although it also has a parent; otherwise
        // one more would stay behind after each click.
        std::unique_ptr<QFileDialog> d = MakeExeDialog(folder);
        // An empty result means that nothing was chosen, and the caller then keeps its text.
        return d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty() ? d->selectedFiles().first()
                                                                               : QString();
    };

    PageControl = Make<TRzPageControl>(PanelBack, "PageControl");
    BodyLayout()->addWidget(PageControl, 1);

    auto grid = [](QWidget *sheet) {
        auto *g = new QGridLayout(sheet);
        // The control column takes the spare width; captions and buttons keep their own.
        g->setColumnStretch(1, 1);
        return g;
    };

    // General.
    QWidget *s1 = PageControl->AddSheet(QStringLiteral("TabSheet1"), QStringLiteral("常规"));
    QGridLayout *g1 = grid(s1);
    AutoLogin = Make<TRzCheckBox>(s1, "AutoLogin", "自动按上次用户登录");
    // Takes row 0 across both columns. The rows added by Row then follow from 1 to 6, ending with
    // the port.
    g1->addWidget(AutoLogin, 0, 0, 1, 2);
    BeforeAutoLogin = Make<TRzEdit>(s1, "BeforeAutoLogin");
    Row(g1, "自动登录前延时(S)：", BeforeAutoLogin);
    EditPlay = Make<TRzEdit>(s1, "EditPlay");
    ButtonPlay = Button(s1, "ButtonPlay", "...");
    Row(g1, DesignText("Video Play Soft:", "视频播放程序："), EditPlay, ButtonPlay);
    EditVideo = Make<TRzEdit>(s1, "EditVideo");
    ButtonVideo = Button(s1, "ButtonVideo", "...");
    Row(g1, DesignText("Video file path:", "录像文件路径："), EditVideo, ButtonVideo);
    EditPhoto = Make<TRzEdit>(s1, "EditPhoto");
    ButtonPhoto = Button(s1, "ButtonPhoto", "...");
    Row(g1, DesignText("Capture photo path:", "抓拍照片路径："), EditPhoto, ButtonPhoto);
    EditIP = Make<TRzEdit>(s1, "EditIP");
    Row(g1, "服务器地址：", EditIP);
    EditPort = Make<TRzEdit>(s1, "EditPort");
    Row(g1, "端口：", EditPort);
    // The stretch goes to the empty row after the last control, so spare height gathers at the
    // bottom instead of spreading the rows apart. It must come after all the rows of the sheet;
    // the other sheets do the same.
    g1->setRowStretch(g1->rowCount(), 1);

    // View.
    QWidget *s2 = PageControl->AddSheet(QStringLiteral("TabSheet2"), QStringLiteral("视图"));
    QGridLayout *g2 = grid(s2);
    StartForm = Make<TRzComboBox>(s2, "StartForm");
    Row(g2, "启动软件后定位界面：", StartForm);
    MaxEventRecordNum = Make<TRzEdit>(s2, "MaxEventRecordNum");
    Row(g2, "实时界面显示最大数量：", MaxEventRecordNum);
    ShowArea = Make<TRzCheckBox>(s2, "ShowArea", "显示区域管理界面");
    g2->addWidget(ShowArea, g2->rowCount(), 0, 1, 2);
    EmpListShowPhoto = Make<TRzCheckBox>(s2, "EmpListShowPhoto", "人员列表显示照片");
    g2->addWidget(EmpListShowPhoto, g2->rowCount(), 0, 1, 2);
    // The tuples carry the addresses of the members, so the loop fills the members themselves,
    // which LoadConfig and SaveConfig use later.
    for (auto [p, name, caption] : {std::tuple{&LogColorOk, "LogColorOk", "成功日志记录"},
                                    std::tuple{&LogColorErr, "LogColorErr", "失败日志记录"},
                                    std::tuple{&ControlDisable, "ControlDisable", "控制器屏蔽"}}) {
        *p = colorPanel(s2, name, caption);
        // Taken once for the sample and its buttons, as in Row: the sample spans columns 0 and 1,
        // the button pair shares column 2.
        const int r = g2->rowCount();
        g2->addWidget(p->Panel, r, 0, 1, 2);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(p->Fore);
        buttons->addWidget(p->Back);
        g2->addLayout(buttons, r, 2);
    }
    ColorLineSelect = Make<TRzColorComboBox>(s2, "ColorLineSelect");
    Row(g2, "选中行背景色：", ColorLineSelect);
    ColorWeek6 = Make<TRzColorComboBox>(s2, "ColorWeek6");
    Row(g2, "星期六背景色：", ColorWeek6);
    ColorWeek7 = Make<TRzColorComboBox>(s2, "ColorWeek7");
    Row(g2, "星期日背景色：", ColorWeek7);
    g2->setRowStretch(g2->rowCount(), 1);

    // Access.
    QWidget *s3 = PageControl->AddSheet(QStringLiteral("TabSheet3"), QStringLiteral("门禁"));
    QGridLayout *g3 = grid(s3);
    ReaderDataFormat = Make<TRzComboBox>(s3, "ReaderDataFormat");
    // The position in this list is the stored value: WG26 is 0, WG34 is 1, and so on to 3.
    // Reordering the entries would change the meaning of settings already saved.
    ReaderDataFormat->addItems({QStringLiteral("WG26"), QStringLiteral("WG34"), DesignText("2Bytes", "2字节"),
                                DesignText("1+2bytes", "1+2字节")});
    Row(g3, "读卡器数据格式：", ReaderDataFormat);
    AutoGetEvent = Make<TRzCheckBox>(s3, "AutoGetEvent", "485自动采集记录");
    g3->addWidget(AutoGetEvent, g3->rowCount(), 0, 1, 2);
    PassSameEvent = Make<TRzCheckBox>(s3, "PassSameEvent", "忽略相同的记录");
    g3->addWidget(PassSameEvent, g3->rowCount(), 0, 1, 2);
    EventBetween = Make<TRzEdit>(s3, "EventBetween");
    Row(g3, "记录时间间隔小于多少秒，即为相同记录：", EventBetween);
    AutoSendCard = Make<TRzCheckBox>(s3, "AutoSendCard", "自动更新人员数据");
    g3->addWidget(AutoSendCard, g3->rowCount(), 0, 1, 2);
    EventBetweenPC = Make<TRzEdit>(s3, "EventBetweenPC");
    Row(g3, "仅更新刷卡记录和电脑时间间隔小于多少秒的人员：", EventBetweenPC);
    g3->setRowStretch(g3->rowCount(), 1);

    // Map.
    QWidget *s4 = PageControl->AddSheet(QStringLiteral("TabSheet4"), QStringLiteral("地图"));
    QGridLayout *g4 = grid(s4);
    ColorCombo_MapObjBox = Make<TRzColorComboBox>(s4, "ColorCombo_MapObjBox");
    Row(g4, "地图对象边框颜色：", ColorCombo_MapObjBox);
    ColorCombo_MapFObjBox = Make<TRzColorComboBox>(s4, "ColorCombo_MapFObjBox");
    Row(g4, "地图焦点对象边框颜色：", ColorCombo_MapFObjBox);
    ShowMapObjBox = Make<TRzCheckBox>(s4, "ShowMapObjBox", "显示地图对象的边框");
    g4->addWidget(ShowMapObjBox, g4->rowCount(), 0, 1, 2);
    g4->setRowStretch(g4->rowCount(), 1);

    // Employees.
    QWidget *s5 = PageControl->AddSheet(QStringLiteral("TabSheet5"), QStringLiteral("人员"));
    QGridLayout *g5 = grid(s5);
    // EmpColors is filled in this order and is matched to kEmpFields by index alone: entry 2, for
    // instance, is OutTimeEmpColor in both. A panel added or moved here needs the same change
    // there, or colours are loaded and saved under the wrong state.
    const std::pair<const char *, const char *> emp[] = {
        {"DisableEmpColor", "注销人员"},     {"EmpLeaveColor", "离职人员"},
        {"OutTimeEmpColor", "超过有效期"},   {"ChangeEmpCardColor", "卡号被修改"},
        {"NoAccessEmpColor", "无权限人员"},  {"ChangeEmpAccessColor", "权限被修改"},
        {"NoKQEmpColor", "不参加考勤"},
    };
    for (const auto &[name, caption] : emp) {
        RColorPanel p = colorPanel(s5, name, caption);
        const int r = g5->rowCount();
        g5->addWidget(p.Panel, r, 0, 1, 2);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(p.Fore);
        buttons->addWidget(p.Back);
        g5->addLayout(buttons, r, 2);
        EmpColors << p;
    }
    EmpPhotoFrm = Make<TRzComboBox>(s5, "EmpPhotoFrm");
    // Stored by position: 0 is the database, 1 the folder. EmpPhotoFrmChange tests for 1.
    EmpPhotoFrm->addItems({DesignText("Database", "数据库"), DesignText("File folder", "文件夹")});
    Row(g5, "存储位置：", EmpPhotoFrm);
    EmpPhotofileName = Make<TRzComboBox>(s5, "EmpPhotofileName");
    // The position is stored as the file naming rule and is also handed to the photo export, so
    // the order must stay.
    EmpPhotofileName->addItems({DesignText("ID", "编号"), QStringLiteral("工号"), QStringLiteral("姓名"),
                                QStringLiteral("卡号"), QStringLiteral("身份证号码")});
    Row(g5, "文件名称：", EmpPhotofileName);
    EmpPhotoDir = Make<TRzEdit>(s5, "EmpPhotoDir");
    ButtonEmpPhotoDir = Button(s5, "ButtonEmpPhotoDir", "...");
    Row(g5, "文件夹：", EmpPhotoDir, ButtonEmpPhotoDir);
    ButtonDB2File = Button(s5, "ButtonDB2File", "数据库存为文件");
    g5->addWidget(ButtonDB2File, g5->rowCount(), 1);
    g5->setRowStretch(g5->rowCount(), 1);

    // Attendance.
    QWidget *s6 = PageControl->AddSheet(QStringLiteral("TabSheet6"), QStringLiteral("考勤"));
    QGridLayout *g6 = grid(s6);
    g6->addWidget(new QLabel(QStringLiteral("排班时间段分组颜色")), 0, 0, 1, 2);
    // Four selectors for the four entries of ColorSc; LoadConfig and SaveConfig run over the same
    // count. The names count from 1 and the list from 0, so ColorAT_TField1 is entry 0.
    for (int i = 0; i < 4; ++i) {
        auto *c = Make<TRzColorComboBox>(s6, QStringLiteral("ColorAT_TField%1").arg(i + 1).toLatin1().constData());
        Row(g6, nullptr, c);
        ColorAT_TField << c;
    }
    g6->setRowStretch(g6->rowCount(), 1);

    // This signal comes only when the index really changes, so LoadConfig also calls the handler
    // itself.
    connect(EmpPhotoFrm, &QComboBox::currentIndexChanged, this, &TFrmConfig::EmpPhotoFrmChange);
    connect(ButtonDB2File, &QPushButton::clicked, this, &TFrmConfig::ButtonDB2FileClick);
    connect(ButtonPlay, &QPushButton::clicked, this, [this] {
        // The picker opens in the folder of the present player if that file exists; otherwise it
        // gets an empty folder.
        const QFileInfo current(EditPlay->text());
        const QString name = AskExeFile ? AskExeFile(current.isFile() ? current.absolutePath() : QString()) : QString();
        if (!name.isEmpty())
            EditPlay->setText(name);
    });
    // Three folder buttons share one handler; each connection keeps its own edit pointer.
    for (auto [button, edit] : {std::pair{ButtonVideo, EditVideo}, std::pair{ButtonPhoto, EditPhoto},
                                std::pair{ButtonEmpPhotoDir, EmpPhotoDir}}) {
        connect(button, &QPushButton::clicked, this, [this, edit] {
            QString folder;
            if (TPublicFunUI::BrowseForFolder(this, QString(), edit->text(), folder))
                edit->setText(folder);
        });
    }

    // The list must be filled before LoadConfig runs, which limits the stored start page to the
    // entries present.
    fillStartForm();
    PageControl->setCurrentIndex(0);
    // Comes last, when all controls and connections exist.
    FormCreate();
}

// The caller owns the dialog and frees it. It is only prepared here, not shown.
std::unique_ptr<QFileDialog> TFrmConfig::MakeExeDialog(const QString &AFolder)
{
    // The "exe" filter of the player picker: on this platform a program is a file one may run,
    // whatever its name, so the list shows folders and executable files (Qt's own dialog, which
    // can filter by that).
    auto d = std::make_unique<QFileDialog>(this, QString(), AFolder);
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setFileMode(QFileDialog::ExistingFile);
    d->setNameFilter(DesignText("Programs (*)", "程序 (*)"));
    // The proxy is a child of the dialog and goes with it. It takes effect only in Qt's own
    // dialog; a native one ignores it.
    d->setProxyModel(new TRunnableFiles(d.get()));
    return d;
}

void TFrmConfig::fillStartForm()
{
    // The choice is read before the list is cleared. Each entry carries its number as data, so the
    // choice survives new captions; an empty list gives -1.
    const int previous = StartForm->currentData().isValid() ? StartForm->currentData().toInt() : -1;
    StartForm->clear();
    for (int i = 0; i < int(StartFormText.size()); ++i)
        StartForm->addItem(GetAppLanguage()->GetLanguage(QStringLiteral("StartForm%1").arg(i),
                                                         QString::fromUtf8(StartFormText[i])),
                           i);
    // When the earlier number is not found, findData returns -1 and the first entry is chosen.
    // This is what happens at the first fill.
    StartForm->setCurrentIndex(std::max(0, StartForm->findData(previous)));
}

// Needs PageControl, so it must not run before the constructor has made it. The base is styled
// first, then the page control, then the edits sheet by sheet.
void TFrmConfig::loadStype()
{
    TKVBEditFrm::loadStype();
    TAllStype *s = GetAllStype();
    s->ShowStypte(PageControl);
    for (TRzTabSheet *sheet : PageControl->Sheets())
        s->ShowAllEditStype(sheet);
}

// Fills the controls each time the program opens the dialog, so edits left by a cancelled visit
// are gone. Spontaneous show events come from the window system, for example on restoring a
// minimised window; reloading then would throw away what the operator is typing.
void TFrmConfig::showEvent(QShowEvent *e)
{
    TKVBEditFrm::showEvent(e);
    if (!e->spontaneous())
        LoadConfig();
}

// The naming rule and the folder matter only when photos are kept as files, so they are enabled
// for index 1 alone. The export button is not touched, since it writes from the database to files.
void TFrmConfig::EmpPhotoFrmChange()
{
    const bool folder = EmpPhotoFrm->currentIndex() == 1;
    EmpPhotofileName->setEnabled(folder);
    EmpPhotoDir->setEnabled(folder);
    ButtonEmpPhotoDir->setEnabled(folder);
}

void TFrmConfig::ButtonDB2FileClick()
{
    // Without the employee list there is nothing to export, and a second export must not start
    // while one runs.
    if (!AllEmployee || TAllEmployee::PhotoJobRunning())
        return;
    // The folder and naming rule shown here, saved or not: the operator sees where the files go.
    REmpPhotoDir where = GetConfig()->EmpPhotoDir();
    where.FileNameType = quint8(std::max(0, EmpPhotofileName->currentIndex()));
    where.FileDir = EmpPhotoDir->text().trimmed();
    // The export runs on a thread of its own; the button waits for its end.
    ButtonDB2File->setEnabled(false);
    // The dialog may be freed before the export ends. The guarded pointer then turns null and the
    // callback does nothing.
    QPointer<TRzButton> button(ButtonDB2File);
    // On a false result the button is enabled again at once, without waiting for the callback.
    if (!AllEmployee->Photo2File(where, [button] {
            if (button)
                button->setEnabled(true);
        }))
        ButtonDB2File->setEnabled(true);
}

// Copies the settings into the controls; nothing is written back. Every control that SaveConfig
// reads must be filled here, or pressing OK would store what the control happened to hold.
void TFrmConfig::LoadConfig()
{
    TConfig *c = GetConfig();
    const RRunConfig run = c->RunConfig();
    AutoLogin->setChecked(run.AutoLogin);
    BeforeAutoLogin->setText(QString::number(run.BeforeAutoLogin));
    EditPlay->setText(run.VideoFilePlayExe);
    EditVideo->setText(run.VideoFileDir);
    EditPhoto->setText(run.PhotoFileDir);
    EditIP->setText(run.ServerHost);
    EditPort->setText(QString::number(run.ServerPort));

    // A stored page outside the list is brought to its nearest end: with four entries, 9 would
    // select 3 and -1 would select 0.
    StartForm->setCurrentIndex(std::clamp(c->StartForm(), 0, StartForm->count() - 1));
    MaxEventRecordNum->setText(QString::number(c->MaxEventRecordNum()));
    ShowArea->setChecked(c->ShowArea());
    EmpListShowPhoto->setChecked(c->EmpListShowPhoto());
    SetPanelColors(LogColorOk, c->LogRecColor().ColorBefore, c->LogRecColor().ColoerBack);
    SetPanelColors(LogColorErr, c->LogErrRecColor().ColorBefore, c->LogErrRecColor().ColoerBack);
    const RConfigColor cc = c->ConfigColor();
    SetPanelColors(ControlDisable, cc.FontControlDisable, cc.ControlDisable);
    ColorLineSelect->SetSelectedColor(c->ColorLineSelect());
    ColorWeek6->SetSelectedColor(cc.ColorWeek6);
    ColorWeek7->SetSelectedColor(cc.ColorWeek7);

    // Not limited like the start page: a number with no entry leaves the list without a selection,
    // and SaveConfig takes that as the sign to keep the stored format.
    ReaderDataFormat->setCurrentIndex(c->ReaderDataFormat());
    AutoGetEvent->setChecked(c->AutoGetEvent());
    PassSameEvent->setChecked(c->PassSameEvent());
    EventBetween->setText(QString::number(c->EventBetween()));
    AutoSendCard->setChecked(c->AutoSendCard());
    EventBetweenPC->setText(QString::number(c->EventBetweenPC()));

    const RMapColor map = c->MapColor();
    ColorCombo_MapObjBox->SetSelectedColor(map.ColorMapObjBox);
    ColorCombo_MapFObjBox->SetSelectedColor(map.ColoerMapFObjBox);
    ShowMapObjBox->setChecked(map.ShowMapObjBox);

    // Two records of the same type: EmpColor holds the backgrounds, EmpBeforeColor the text
    // colours. The same field is read from both for each panel.
    const REmpColor back = c->EmpColor(), font = c->EmpBeforeColor();
    for (int i = 0; i < EmpColors.size(); ++i)
        SetPanelColors(EmpColors[i], font.*kEmpFields[i], back.*kEmpFields[i]);
    const REmpPhotoDir photo = c->EmpPhotoDir();
    EmpPhotoFrm->setCurrentIndex(photo.SaveType);
    EmpPhotofileName->setCurrentIndex(photo.FileNameType);
    EmpPhotoDir->setText(photo.FileDir);
    // The export needs the employee list, which may not exist when the dialog opens.
    ButtonDB2File->setEnabled(AllEmployee != nullptr);

    const RKQColor kq = c->KQColor();
    for (int i = 0; i < 4; ++i)
        ColorAT_TField[i]->SetSelectedColor(kq.ColorSc[size_t(i)]);
    // Called directly because setting the index it already had sends no signal. With photos in the
    // database (0) and a list already at 0, the folder fields would otherwise keep their earlier
    // state.
    EmpPhotoFrmChange();
}

// Writes all sheets, not just the visible one, through the setters of the settings. Bad number
// texts do not stop it: each falls back to its own default.
void TFrmConfig::SaveConfig()
{
    TConfig *c = GetConfig();
    // Both records start new and are filled only through kEmpFields, so a field missing from that
    // table would lose its stored colour here.
    REmpColor back, font;
    for (int i = 0; i < EmpColors.size(); ++i) {
        back.*kEmpFields[i] = EmpColors[i].Panel->Color;
        font.*kEmpFields[i] = EmpColors[i].Panel->Font.Color;
    }
    c->SetEmpColor(back);
    c->SetEmpBeforeColor(font);

    // Starts from the stored record, so fields that this dialog does not show keep their values.
    // ConfigColor is handled the same way below.
    RRunConfig run = c->RunConfig();
    run.AutoLogin = AutoLogin->isChecked();
    // The fallback is a fixed number, not the stored one: clearing this edit saves 5, and clearing
    // the port saves 8002.
    run.BeforeAutoLogin = NumberOr(BeforeAutoLogin->text(), 5);
    run.PhotoFileDir = EditPhoto->text().trimmed();
    run.VideoFileDir = EditVideo->text().trimmed();
    run.VideoFilePlayExe = EditPlay->text().trimmed();
    run.ServerHost = EditIP->text().trimmed();
    run.ServerPort = NumberOr(EditPort->text(), 8002);
    c->SetRunConfig(run);

    // The index can stand for the page number because fillStartForm adds entry i with the number
    // i.
    c->SetStartForm(StartForm->currentIndex());
    c->SetShowArea(ShowArea->isChecked());
    c->SetEmpListShowPhoto(EmpListShowPhoto->isChecked());
    c->SetAutoGetEvent(AutoGetEvent->isChecked());
    // The braces go by position: text colour first, then background.
    c->SetLogRecColor({LogColorOk.Panel->Font.Color, LogColorOk.Panel->Color});
    c->SetLogErrRecColor({LogColorErr.Panel->Font.Color, LogColorErr.Panel->Color});

    c->SetMaxEventRecordNum(NumberOr(MaxEventRecordNum->text(), 1000));
    c->SetAutoSendCard(AutoSendCard->isChecked());
    c->SetEventBetweenPC(NumberOr(EventBetweenPC->text(), 30));
    c->SetPassSameEvent(PassSameEvent->isChecked());
    c->SetEventBetween(NumberOr(EventBetween->text(), 5));

    RConfigColor cc = c->ConfigColor();
    cc.ControlDisable = ControlDisable.Panel->Color;
    cc.FontControlDisable = ControlDisable.Panel->Font.Color;
    cc.ColorWeek6 = ColorWeek6->SelectedColor();
    cc.ColorWeek7 = ColorWeek7->SelectedColor();
    c->SetConfigColor(cc);
    // A format the list does not show (outside 0 to 3 in the file) stays until one is picked.
    if (ReaderDataFormat->currentIndex() >= 0)
        c->SetReaderDataFormat(ReaderDataFormat->currentIndex());

    // Built new and not from the stored record, so each field has to be set here. The same holds
    // for the attendance colours and the photo storage below.
    RMapColor map;
    map.ColorMapObjBox = ColorCombo_MapObjBox->SelectedColor();
    map.ColoerMapFObjBox = ColorCombo_MapFObjBox->SelectedColor();
    map.ShowMapObjBox = ShowMapObjBox->isChecked();
    c->SetMapColor(map);
    c->SetColorLineSelect(ColorLineSelect->SelectedColor());

    RKQColor kq;
    for (int i = 0; i < 4; ++i)
        kq.ColorSc[size_t(i)] = ColorAT_TField[i]->SelectedColor();
    c->SetKQColor(kq);

    REmpPhotoDir photo;
    // Without a selection the index is -1, which would become 255 in a quint8; it is stored as 0
    // instead.
    photo.SaveType = quint8(std::max(0, EmpPhotoFrm->currentIndex()));
    photo.FileNameType = quint8(std::max(0, EmpPhotofileName->currentIndex()));
    photo.FileDir = EmpPhotoDir->text();
    c->SetEmpPhotoDir(photo);
}

void TFrmConfig::BitBtn_OKClick()
{
    // Saving comes before accept, so whoever waits for the dialog to close finds the new settings
    // in place. Leaving the dialog without this handler saves nothing.
    SaveConfig();
    accept();
}
