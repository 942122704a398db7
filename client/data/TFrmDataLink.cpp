#include "data/TFrmDataLink.h"

#include "data/ErrorBox.h"
#include "foundation/OperatorMessage.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>

#include <memory>

namespace {

// Seconds the test connection waits for a server.
constexpr int kConnectTimeout = 15;
const char *const kAccessFilter = "Access file (*.mdb)|*.mdb";

std::unique_ptr<TFrmDataLink> g_frmDataLink;

template <class T> T *Make(QWidget *parent, const char *name, const char *text = nullptr)
{
    auto *w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (requires { w->setText(QString()); }) {
        if (text)
            w->setText(QString::fromUtf8(text));
    }
    return w;
}

TRzButton *MakeButton(QWidget *parent, const char *name, const char *text)
{
    auto *b = Make<TRzButton>(parent, name, text);
    b->setAutoDefault(false);
    return b;
}

QString Pair(int n)
{
    return GetAppLanguage()->GetLanguageStr(n);
}

void ShowInfoBox(const QString &AText)
{
    OperatorMessage::Show(OperatorMessage::Icon::Information, OperatorMessage::Buttons::Ok,
                          GetConfig()->Software().SoftwareName, AText);
}

void DropConnection(const QString &AName)
{
    if (!QSqlDatabase::contains(AName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(AName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(AName);
}

} // namespace

TFrmDataLink *GetFrmDataLink()
{
    if (!g_frmDataLink)
        g_frmDataLink = std::make_unique<TFrmDataLink>();
    return g_frmDataLink.get();
}

void FreeFrmDataLink()
{
    std::unique_ptr<TFrmDataLink> old = std::move(g_frmDataLink);
}

TFrmDataLink::TFrmDataLink(QWidget *parent)
    : TKVBEditFrm(parent), ADOConnection(QStringLiteral("TFrmDataLink-%1").arg(quintptr(this), 0, 16))
{
    setWindowTitle(QStringLiteral("数据库配置"));
    resize(430, 400);
    // A form of fixed size: a few fields, nothing gained by stretching them over the screen.
    Sizeable = false;

    auto *types = new QHBoxLayout;
    types->setContentsMargins(12, 8, 12, 4);
    RadioButton1 = Make<QRadioButton>(PanelBack, "RadioButton1", "Access 数据库");
    RadioButton2 = Make<QRadioButton>(PanelBack, "RadioButton2", "SQL Server数据库");
    types->addWidget(RadioButton1);
    types->addWidget(RadioButton2);
    types->addStretch(1);
    BodyLayout()->addLayout(types);

    // The data file.
    PanelAccess = Make<TRzPanel>(PanelBack, "PanelAccess");
    PanelAccess->Transparent = true;
    auto *access = new QHBoxLayout(PanelAccess);
    access->setContentsMargins(12, 4, 12, 4);
    Label1 = Make<TRzLabel>(PanelAccess, "Label1", "数据库文件：");
    Edit_Accessfile = Make<TRzEdit>(PanelAccess, "Edit_Accessfile");
    Button4 = MakeButton(PanelAccess, "Button4", "...");
    Button4->setFixedWidth(32);
    access->addWidget(Label1);
    access->addWidget(Edit_Accessfile, 1);
    access->addWidget(Button4);
    BodyLayout()->addWidget(PanelAccess);

    // The database server.
    PanelSQL = Make<TRzPanel>(PanelBack, "PanelSQL");
    PanelSQL->Transparent = true;
    auto *sql = new QGridLayout(PanelSQL);
    sql->setContentsMargins(12, 4, 12, 4);
    Label2 = Make<TRzLabel>(PanelSQL, "Label2", "数据库名称：");
    Edit_DataBase = Make<TRzEdit>(PanelSQL, "Edit_DataBase");
    Label3 = Make<TRzLabel>(PanelSQL, "Label3", "服务器名称：");
    Edit_ServerName = Make<TRzEdit>(PanelSQL, "Edit_ServerName");
    Button_GetName = MakeButton(PanelSQL, "Button_GetName", "取本机电脑名称");
    sql->addWidget(Label2, 0, 0);
    sql->addWidget(Edit_DataBase, 0, 1, 1, 2);
    sql->addWidget(Label3, 1, 0);
    sql->addWidget(Edit_ServerName, 1, 1);
    sql->addWidget(Button_GetName, 1, 2);

    GroupBox1 = new QGroupBox(QStringLiteral("SQL Server 验证"), PanelSQL);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *login = new QGridLayout(GroupBox1);
    RB_W = Make<QRadioButton>(GroupBox1, "RB_W", "Windows 验证");
    RB_S = Make<QRadioButton>(GroupBox1, "RB_S", "SQL＋windows 验证");
    RB_W->setChecked(true);
    Label4 = Make<TRzLabel>(GroupBox1, "Label4", "用户名：");
    Edit_User = Make<TRzEdit>(GroupBox1, "Edit_User");
    Label5 = Make<TRzLabel>(GroupBox1, "Label5", "密码：");
    Edit_Password = Make<TRzEdit>(GroupBox1, "Edit_Password");
    Edit_Password->setEchoMode(QLineEdit::Password);
    login->addWidget(RB_W, 0, 0, 1, 2);
    login->addWidget(RB_S, 1, 0, 1, 2);
    login->addWidget(Label4, 2, 0);
    login->addWidget(Edit_User, 2, 1);
    login->addWidget(Label5, 3, 0);
    login->addWidget(Edit_Password, 3, 1);
    sql->addWidget(GroupBox1, 2, 0, 1, 3);
    BodyLayout()->addWidget(PanelSQL);
    BodyLayout()->addStretch(1);

    auto *test = new QHBoxLayout;
    test->setContentsMargins(12, 0, 12, 4);
    Button_SQLTest = MakeButton(PanelBack, "Button_SQLTest", "测试连接");
    test->addStretch(1);
    test->addWidget(Button_SQLTest);
    BodyLayout()->addLayout(test);

    // Each pair chooses on its own (radio buttons of nested widgets would otherwise share one choice).
    for (auto pair : {std::pair{RadioButton1, RadioButton2}, std::pair{RB_W, RB_S}}) {
        auto *group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
    }
    connect(RadioButton1, &QRadioButton::toggled, this, &TFrmDataLink::RadioButtonClick);
    connect(RadioButton2, &QRadioButton::toggled, this, &TFrmDataLink::RadioButtonClick);
    connect(RB_W, &QRadioButton::toggled, this, &TFrmDataLink::RBClick);
    connect(RB_S, &QRadioButton::toggled, this, &TFrmDataLink::RBClick);
    connect(Button4, &QPushButton::clicked, this, &TFrmDataLink::Button4Click);
    connect(Button_GetName, &QPushButton::clicked, this, &TFrmDataLink::Button_GetNameClick);
    connect(Button_SQLTest, &QPushButton::clicked, this, &TFrmDataLink::Button_SQLTestClick);
    FormCreate();
}

TFrmDataLink::~TFrmDataLink()
{
    DropConnection(ADOConnection);
}

void TFrmDataLink::loadLanguage()
{
    TKVBEditFrm::loadLanguage();
    // The dialog carries the program's name (before the caption bar takes it over in loadStype).
    const QString title = GetConfig()->Software().SoftwareName;
    if (!title.isEmpty())
        setWindowTitle(title);
}

void TFrmDataLink::DoStype()
{
    // The edits and buttons lie on panels inside the body, which the base's styling does not reach.
    TAllStype *s = GetAllStype();
    for (TRzEdit *e : findChildren<TRzEdit *>())
        s->GetEditStype(e);
    for (TRzButton *b : {Button4, Button_GetName, Button_SQLTest})
        s->ShowStypte(b);
    // The password shows as "*". Only a polished edit takes a changed sheet's password character
    // at once (an unpolished one keeps the character of its first sheet).
    Edit_Password->ensurePolished();
    Edit_Password->setStyleSheet(Edit_Password->styleSheet() +
                                 QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

void TFrmDataLink::showEvent(QShowEvent *e)
{
    FormShow();
    TKVBEditFrm::showEvent(e);
}

void TFrmDataLink::FormShow()
{
    const RDBConfig &c = GetDBLink()->DBConif();
    // Every type but the server is the data file, as for the data modules.
    (c.DBType == 1 ? RadioButton2 : RadioButton1)->setChecked(true);
    (c.SQLindentify ? RB_S : RB_W)->setChecked(true);
    Edit_Accessfile->setText(c.AccessFile);
    Edit_DataBase->setText(c.SQLDataBase);
    Edit_ServerName->setText(c.SQLServerName);
    Edit_User->setText(c.SQLUserCode);
    Edit_Password->setText(c.SQLPassword);
    RadioButtonClick();
    RBClick();
}

void TFrmDataLink::RadioButtonClick()
{
    PanelAccess->setVisible(RadioButton1->isChecked());
    PanelSQL->setVisible(RadioButton2->isChecked());
}

void TFrmDataLink::RBClick()
{
    const bool server = !RB_W->isChecked();
    Edit_User->setEnabled(server);
    Edit_Password->setEnabled(server);
}

bool TFrmDataLink::GetConfigFromForm(RDBConfig &AData)
{
    AData = GetDBLink()->DBConif();
    if (RadioButton1->isChecked())
        AData.DBType = 0;
    else if (RadioButton2->isChecked())
        AData.DBType = 1;
    AData.AccessFile = Edit_Accessfile->text();
    AData.SQLDataBase = Edit_DataBase->text();
    AData.SQLServerName = Edit_ServerName->text();
    AData.SQLUserCode = Edit_User->text();
    AData.SQLPassword = Edit_Password->text();
    AData.SQLindentify = !RB_W->isChecked();

    bool ok = true;
    auto need = [&ok](const QString &AValue, int APair) {
        if (!AValue.trimmed().isEmpty())
            return;
        ShowErrorBox(Pair(APair));
        ok = false;
    };
    if (AData.DBType == 1) {
        need(AData.SQLDataBase, 361);
        need(AData.SQLServerName, 362);
        if (AData.SQLindentify)
            need(AData.SQLUserCode, 363);
    } else {
        need(AData.AccessFile, 360);
    }
    return ok;
}

void TFrmDataLink::BitBtn_OKClick()
{
    RDBConfig c;
    if (!GetConfigFromForm(c)) {
        reject();
        return;
    }
    if (!GetDBLink()->SaveConfig(c)) {
        // The settings file could not be written: the dialog stays open with the values typed.
        ShowErrorBox(Pair(188));
        return;
    }
    ShowInfoBox(Pair(359));
    accept();
}

bool TFrmDataLink::ConnDataBase(const QString &ADOConn, QString *AError)
{
    DropConnection(ADOConn);
    RDBConfig c;
    GetConfigFromForm(c); // its messages inform; the connection is tried anyway
    QString err = GetDBLink()->DataFileProblem(c);
    bool ok = false;
    if (!err.isEmpty()) {
        // An empty data file opens as an empty database: that is no database to connect to.
    } else {
        QSqlDatabase db = GetDBLink()->AddDatabase(c, ADOConn, kConnectTimeout);
        if (c.DBType != 1) {
            // A test opens the data file as it is: it neither creates a missing file nor writes.
            db.setConnectOptions(
                QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_READONLY").arg(kConnectTimeout * 1000));
        }
        ok = db.open();
        if (!ok) {
            err = db.lastError().text();
        } else if (c.DBType != 1) {
            // SQLite reads the file only when asked: a file that is not a database fails here.
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("select count(*) from sqlite_master"));
            if (!ok) {
                err = q.lastError().text();
                q = QSqlQuery();
                db.close();
            }
        }
    }
    if (AError)
        *AError = err;
    return ok;
}

void TFrmDataLink::Button_SQLTestClick()
{
    QString err;
    const bool ok = ConnDataBase(ADOConnection, &err);
    const bool server = RadioButton2->isChecked();
    DropConnection(ADOConnection);
    if (ok) {
        ShowInfoBox(Pair(server ? 364 : 365));
    } else {
        // The database the attempt was for, as typed (its checks were told by the attempt).
        RDBConfig c = GetDBLink()->DBConif();
        c.DBType = server ? 1 : 0;
        c.AccessFile = Edit_Accessfile->text();
        c.SQLServerName = Edit_ServerName->text();
        c.SQLDataBase = Edit_DataBase->text();
        ShowErrorBox(GetDBLink()->OpenErrorText(c, err));
    }
}

void TFrmDataLink::Button4Click()
{
    const QString filter = QString::fromLatin1(kAccessFilter);
    QString start = Edit_Accessfile->text().trimmed();
    if (!start.isEmpty()) {
        if (!start.contains(u'/'))
            start = GetDBLink()->DataPath() + start;
        if (!QFileInfo(start).isFile())
            start.clear();
    }
    QString name;
    if (AskOpenFile)
        name = AskOpenFile(start, filter);
    else
        name = QFileDialog::getOpenFileName(
            this, QString(), start.isEmpty() ? GetDBLink()->DataPath() : start, filter.section(u'|', 0, 0));
    name = name.trimmed();
    if (!name.isEmpty())
        Edit_Accessfile->setText(name);
}

void TFrmDataLink::Button_GetNameClick()
{
    Edit_ServerName->setText(QSysInfo::machineHostName());
}
