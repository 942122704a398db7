#include "foundation/TFormLang.h"
#include "foundation/OperatorMessage.h"
#include "foundation/RzControls.h"
#include "foundation/TLangType.h"
#include "platform/IniFile.h"
#include "platform/ProgramPath.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

class TFrmLangProbe : public QWidget
{
    Q_OBJECT
public:
    TFrmLangProbe()
    {
        setWindowTitle("Probe");
        auto *lay = new QVBoxLayout(this);
        auto *ok = new QPushButton("OK", this);
        ok->setObjectName("btnOK");
        lay->addWidget(ok);
        auto *label = new QLabel("Hidden label", this);
        label->setObjectName("lblHidden");
        label->hide();
        auto *check = new QCheckBox("Hidden check", this);
        check->setObjectName("chkHidden");
        check->hide();
        auto *blank = new QPushButton("  ", this);
        blank->setObjectName("btnBlank");
        lay->addWidget(blank);
        auto *sep = new QAction("-", this);
        sep->setObjectName("mnuSep");
        auto *item = new QAction("Open", this);
        item->setObjectName("mnuOpen");
        auto *tabs = new QTabWidget(this);
        auto *page = new QWidget;
        page->setObjectName("tabGeneral");
        tabs->addTab(page, "General");
        lay->addWidget(tabs);
    }
};

namespace {

class LangTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    void SetUp() override
    {
        ProgramPath::SetFolder(dir.path());
        FreeLanguages();
        FreeLangType();
    }
    void TearDown() override
    {
        FreeLanguages();
        FreeLangType();
        OperatorMessage::SetHandler(nullptr);
    }
    void writeFile(const QString &rel, const QByteArray &text)
    {
        const QString p = dir.path() + '/' + rel;
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString appIni(int lang = 0) const
    {
        return dir.path() + QStringLiteral("/Language/Language%1/Application.ini").arg(lang);
    }
};

TEST_F(LangTest, RefreshWritesEveryBuiltInKeyOnceAndTheFirstPairWins)
{
    TFormLang *app = GetAppLanguage();
    app->refresh();
    app->FlushWrites(); // the write-backs are saved on the store's own thread
    std::set<QString> expected;
    for (const auto &p : TFormLang::BuiltIn)
        if (*p.Key)
            expected.insert(QString::fromUtf8(p.Key));
    IniFile ini(appIni());
    const QStringList keys = ini.ReadSection("Application");
    EXPECT_EQ(size_t(keys.size()), expected.size());
    EXPECT_EQ(std::set<QString>(keys.begin(), keys.end()), expected);
    EXPECT_EQ(app->GetLanguageStr(127), QStringLiteral("以太网")); // pair 126 wrote TCPIP first
    EXPECT_EQ(app->GetLanguageStr(126), QStringLiteral("以太网"));
    EXPECT_EQ(app->GetLanguageStr(495), QStringLiteral("成功！"));
    EXPECT_EQ(app->GetOKFailStr(false), QStringLiteral("失败"));
    EXPECT_EQ(app->BoolStr(true), QStringLiteral("是"));
    EXPECT_EQ(app->BoolStrTrue(false), QString());
    EXPECT_EQ(TFormLang::Bool2Str(true), "1");

    // A second start reads the file and writes nothing new.
    FreeLanguages();
    QFile f(appIni());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    f.close();
    GetAppLanguage()->refresh();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), first);
    EXPECT_EQ(GetAppLanguage()->Pairs().size(), keys.size());
}

// Texts the dialogs, messages and log lines quote by number: what a fresh language file holds.
TEST_F(LangTest, BuiltInTextsOnAFreshLanguageFolder)
{
    const struct
    {
        int number;
        const char *text;
    } cases[] = {
        {0, "是否确认删除"},
        {7, "全部"},
        {11, "卡数据为空!"},
        {25, "登陆"},
        {28, "巡更"},
        {29, "控制器名称:"},
        {35, "工号"},
        {38, "时间"},
        {39, "控制器"},
        {40, "位置"},
        {41, "事件"},
        {42, "权限"},
        {43, "单独设置"},
        {44, "保存人员照片出现错误!"},
        {45, "工号:"},
        {48, "注销:"},
        {49, "删除:"},
        {50, "工号"},
        {51, "该卡已经被使用了!"},
        {52, "该工号已经被使用了!"},
        {53, "该号码已经被使用了!"},
        {54, "该密码已经被使用了!"},
        {125, "正在执行其他操作中，请执行完毕再试！"},
        {127, "以太网"},
        {131, "假日数量不能大于60!"},
        {133, "假日"},
        {144, "加载风格"},
        {265, "刷卡记录"},
        {280, "新增人员"},
        {281, "编辑人员资料"},
        {282, "打开图片文件出现错误!"},
        {327, "新增门开放时间"},
        {328, "编辑门的开放时间"},
        {329, "开放时间组"},
        {330, "名称不能为空!"},
        {351, "Door"},
        {359, "保存完毕！"},
        {362, "请输入要连接的SQL Server所在的电脑名称！"},
        {375, "请输入用户帐号!"},
        {376, "自动登录时间:"},
        {377, "秒"},
        {378, "自动登录失败!"},
        {490, "完成"},
        {503, "The has same serial No.!"},
    };
    GetAppLanguage()->refresh();
    // Read back as the next start reads them: from the file the first start wrote.
    FreeLanguages();
    TFormLang *app = GetAppLanguage();
    app->refresh();
    for (const auto &c : cases)
        EXPECT_EQ(app->GetLanguageStr(c.number), QString::fromUtf8(c.text)) << "text " << c.number;
    // The door generator's key, looked up by name.
    EXPECT_EQ(app->LanguageStr("Door", "?"), "Door");
}

// A file an earlier release filled keeps an operator's edits; only untouched old defaults move,
// and only on the first start that knows the new ones.
TEST_F(LangTest, OldDefaultsInAnExistingFileAreCorrectedOnce)
{
    writeFile("Language/Language0/Application.ini",
              "[Application]\nDoor=门\nNoName=未命名\nTZGroup=班组\nDeleteCardEvent=删除刷卡记录\n"
              "SetPowerSelf=自定义\nYes=是的\n");
    GetAppLanguage()->refresh();
    const struct
    {
        const char *key;
        const char *text;
    } after[] = {
        {"Door", "Door"},            // old default: corrected
        {"NoName", "名称不能为空!"}, // old default: corrected
        {"DeleteCardEvent", "刷卡记录"},
        {"TZGroup", "班组"},                   // edited: kept
        {"SetPowerSelf", "自定义"},            // edited: kept
        {"Yes", "是的"},                       // never revised: kept
        {"EditDoorTimer", "编辑门的开放时间"}, // missing: written with the new default
    };
    IniFile ini(appIni());
    for (const auto &c : after) {
        EXPECT_EQ(GetAppLanguage()->LanguageStr(c.key, "?"), QString::fromUtf8(c.text)) << c.key;
        GetAppLanguage()->FlushWrites();
        EXPECT_EQ(ini.ReadString("Application", c.key, "?"), QString::fromUtf8(c.text)) << c.key;
    }

    // An operator who puts an old text back afterwards keeps it: the correction ran once.
    FreeLanguages();
    ini.WriteString("Application", "Door", QStringLiteral("门"));
    QFile f(appIni());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    GetAppLanguage()->refresh();
    EXPECT_EQ(GetAppLanguage()->LanguageStr("Door", "?"), QStringLiteral("门"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// Kept from an earlier choice: in a language other than 0 a missing key gives its default at
// once (not an empty text), so a new language never shows blank captions on its first start.
TEST_F(LangTest, MissingKeyGivesItsDefaultAtOnceInEveryLanguageSoNoTextShowsBlank)
{
    writeFile("config/LanguageConfig.ini", "[DefaultLang]\nDefaultLang=2\n");
    TFormLang *app = GetAppLanguage();
    app->refresh();
    // Not in the file: written with its default, and the default is given at once.
    EXPECT_EQ(app->LanguageStr("StartForm0", QStringLiteral("设备管理")), QStringLiteral("设备管理"));
    EXPECT_EQ(app->LanguageStr("StartForm0", "other"), QStringLiteral("设备管理"));
    app->FlushWrites();
    IniFile ini(appIni(2));
    EXPECT_EQ(ini.ReadString("Application", "StartForm0", ""), QStringLiteral("设备管理"));
}

TEST_F(LangTest, EmptyKeyLeavesTheCallersTextAndWritesNothing)
{
    TFormLang *app = GetAppLanguage();
    app->refreshX();
    EXPECT_EQ(app->GetLanguageStr(491, "kept"), "kept");
    EXPECT_EQ(app->GetLanguageStr(55, "unused"), "unused");
    EXPECT_EQ(app->GetLanguageStr(504, "outside"), "outside");
    app->FlushWrites();
    EXPECT_FALSE(QFile::exists(appIni()));
}

TEST_F(LangTest, ATranslationWhoseKeyDiffersInCaseIsKept)
{
    writeFile("Language/Language0/Application.ini", "[Application]\ntcpip=Ethernet\nrsi_str5=Duplicate!\n");
    TFormLang *app = GetAppLanguage();
    app->refresh();
    EXPECT_EQ(app->GetLanguageStr(126), "Ethernet");
    EXPECT_EQ(app->LanguageStr("RSI_STR5", "默认"), "Duplicate!");
    app->FlushWrites();
    IniFile ini(appIni());
    EXPECT_EQ(ini.ReadString("Application", "TCPIP", ""), "Ethernet");
    const QStringList keys = ini.ReadSection("Application");
    EXPECT_EQ(std::count_if(keys.begin(), keys.end(),
                            [](const QString &k) { return k.compare("TCPIP", Qt::CaseInsensitive) == 0; }),
              1);
}

// Asking for a text never waits for its write-back: while another writer holds the language
// folder (another console saving its settings there; a disk slow to sync is the same wait), the
// default comes at once, and the key is in the file once the folder is free again. A text
// written meanwhile is never overwritten by the default.
TEST_F(LangTest, AMissingTextComesAtOnceWhileTheLanguageFolderIsHeld)
{
    TFormLang *app = GetAppLanguage();
    app->refreshX();
    std::mutex m;
    std::condition_variable cv;
    bool holding = false, letGo = false;
    std::atomic<bool> released{false};
    std::thread holder([&] {
        IniFile other(dir.path() + QStringLiteral("/Language/Language0/Other.ini"));
        {
            IniFile::Batch batch(other); // the folder's lock, held
            std::unique_lock<std::mutex> l(m);
            holding = true;
            cv.notify_all();
            // Let go when told, or after 10 s at the most: a store that waits for the folder
            // gets its text only then.
            cv.wait_for(l, std::chrono::seconds(10), [&] { return letGo; });
            // The other writer's own text for a key the store is about to write back.
            IniFile(appIni()).WriteString("Application", "Translated", QStringLiteral("已翻译"));
            released = true;
        }
    });
    {
        std::unique_lock<std::mutex> l(m);
        cv.wait(l, [&] { return holding; });
    }
    EXPECT_EQ(app->LanguageStr("HeldFolder", QStringLiteral("文件夹被占用")), QStringLiteral("文件夹被占用"));
    EXPECT_EQ(app->LanguageStr("Translated", QStringLiteral("默认")), QStringLiteral("默认"));
    EXPECT_FALSE(released) << "the text waited for the language folder";
    {
        std::lock_guard<std::mutex> l(m);
        letGo = true;
    }
    cv.notify_all();
    holder.join();
    app->FlushWrites();
    IniFile ini(appIni());
    EXPECT_EQ(ini.ReadString("Application", "HeldFolder", ""), QStringLiteral("文件夹被占用"));
    EXPECT_EQ(ini.ReadString("Application", "Translated", ""), QStringLiteral("已翻译"));
}

TEST_F(LangTest, LanguageList)
{
    EXPECT_EQ(GetLangType()->DefaultLang(), 0);
    EXPECT_EQ(GetLangType()->Count(), 0);
    FreeLangType();
    writeFile("config/LanguageConfig.ini",
              "[DefaultLang]\nDefaultLang=2\n[DefaultLangType]\nDefaultLangType=1\n"
              "[Language]\n1=中文\nx=Broken\n2=English\n3=\n[LeftToRight]\n2=0\n");
    TLangType *t = GetLangType();
    EXPECT_EQ(t->DefaultLang(), 2);
    EXPECT_EQ(t->DefaultLangType(), 1);
    ASSERT_EQ(t->Count(), 3); // the entry whose key is not a number is left out
    EXPECT_EQ(t->Items()[0], (RLanguageType{0, QStringLiteral("中文"), true}));
    EXPECT_EQ(t->Items()[1], (RLanguageType{1, "English", false}));
    EXPECT_EQ(t->Items()[2].index, 2);
    EXPECT_EQ(t->LanguagePath(), dir.path() + "/Language/Language2");
    t->SetDefaultLang(1);
    t->EditLanguageType({1, "Deutsch", true});
    FreeLangType();
    t = GetLangType();
    EXPECT_EQ(t->DefaultLang(), 1);
    EXPECT_EQ(t->Items()[1], (RLanguageType{1, "Deutsch", true}));

    QMenu menu;
    int picked = -1;
    t->ShowInMenu(&menu, [&](int i) { picked = i; });
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_TRUE(menu.actions()[1]->isChecked());
    EXPECT_FALSE(menu.actions()[0]->isChecked());
    menu.actions()[2]->trigger();
    EXPECT_EQ(picked, 2);
    QStandardItemModel model;
    t->ShowInVTV(&model);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.item(1)->text(), "Deutsch");
    EXPECT_TRUE(model.item(1)->isCheckable());
    EXPECT_EQ(model.item(1)->data(Qt::UserRole).toInt(), 1);
}

// The styles live in "Config", the grid layouts in "config": the language list beside the styles
// is found, and the menu lists it.
TEST_F(LangTest, LanguageListBesideTheStylesIsFound)
{
    writeFile("config/Table/TFrmDoor.ini", "[VTVDoor]\nW0=80\n");
    writeFile("Config/LanguageConfig.ini", "[Language]\n1=简体中文\n2=English\n");
    TLangType *t = GetLangType();
    ASSERT_EQ(t->Count(), 2);
    EXPECT_EQ(t->Items()[1].LangName, "English");
    QMenu menu;
    t->ShowInMenu(&menu, [](int) {});
    EXPECT_EQ(menu.actions().size(), 2);
    // A pick is stored in the same file.
    t->SetDefaultLang(1);
    IniFile ini(dir.path() + "/Config/LanguageConfig.ini");
    EXPECT_EQ(ini.ReadInteger("DefaultLang", "DefaultLang", 0), 1);
    EXPECT_FALSE(QFile::exists(dir.path() + "/config/LanguageConfig.ini"));
}

TEST_F(LangTest, CaptionsLoadAndMissingOnesAreWrittenBack)
{
    TFormLang *forms = GetFormLanguage();
    forms->refreshX();
    {
        TFrmLangProbe form;
        forms->LoadCaption(&form);
    }
    forms->FlushWrites();
    const QString file = dir.path() + "/Language/Language0/FormLanguage.ini";
    IniFile ini(file);
    EXPECT_EQ(ini.ReadSection("TFrmLangProbe"),
              QStringList({"Caption", "btnOK", "lblHidden", "mnuOpen", "tabGeneral"}));
    // Separators, blank and hidden captions are never written.
    ini.WriteString("TFrmLangProbe", "Caption", "探针");
    ini.WriteString("TFrmLangProbe", "btnOK", "确定");
    ini.WriteString("TFrmLangProbe", "mnuOpen", "打开");
    ini.WriteString("TFrmLangProbe", "tabGeneral", "常规");
    TFrmLangProbe form;
    forms->LoadCaption(&form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("探针"));
    EXPECT_EQ(form.findChild<QPushButton *>("btnOK")->text(), QStringLiteral("确定"));
    EXPECT_EQ(form.findChild<QPushButton *>("btnOK")->toolTip(), QStringLiteral("确定"));
    EXPECT_EQ(form.findChild<QAction *>("mnuOpen")->text(), QStringLiteral("打开"));
    EXPECT_EQ(form.findChild<QTabWidget *>()->tabText(0), QStringLiteral("常规"));

    EXPECT_EQ(forms->GetStr("TFrmX", "lbl", "-"), "-");
    EXPECT_EQ(forms->GetStr("TFrmX", "lbl2", "Text"), "Text");
    forms->FlushWrites();
    EXPECT_EQ(ini.ReadSection("TFrmX"), QStringList({"lbl2"}));
}

// Which components take a caption from the file, by kind and visibility, on a form and a frame.
TEST_F(LangTest, LabelsAndBoxesTakeCaptionsByKindAndVisibility)
{
    TFormLang *forms = GetFormLanguage();
    forms->refreshX();
    auto build = [](QWidget &form) {
        auto *plain = new QLabel("plain", &form);
        plain->setObjectName("plainHidden");
        plain->hide();
        auto *styled = new TRzLabel(&form);
        styled->setObjectName("styledHidden");
        styled->setText("styled");
        styled->hide();
        auto *shown = new TRzLabel(&form);
        shown->setObjectName("styledShown");
        shown->setText("shown");
        auto *check = new QCheckBox("check", &form);
        check->setObjectName("chk");
        check->resize(60, 20);
        auto *radio = new QRadioButton("radio", &form);
        radio->setObjectName("rad");
        radio->resize(60, 20);
    };
    IniFile ini(dir.path() + "/Language/Language0/FormLanguage.ini");
    for (const char *key : {"plainHidden", "styledHidden", "styledShown", "chk", "rad"})
        ini.WriteString("QWidget", key, QStringLiteral("译") + key);

    const struct
    {
        bool frame;
        const char *name;
        bool takes;
        int width; // of the check and radio boxes after loading; 0: not asked
    } cases[] = {
        {false, "plainHidden", true, 0},  {false, "styledHidden", false, 0}, {false, "styledShown", true, 0},
        {false, "chk", true, 400},        {false, "rad", true, 400},         {true, "plainHidden", false, 0},
        {true, "styledHidden", false, 0}, {true, "styledShown", true, 0},    {true, "chk", true, 60},
        {true, "rad", false, 60},
    };
    for (const auto &c : cases) {
        QWidget form;
        build(form);
        forms->LoadCaption(&form, c.frame);
        auto *w = form.findChild<QWidget *>(c.name);
        ASSERT_NE(w, nullptr);
        const QString text = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                       : static_cast<QAbstractButton *>(w)->text();
        EXPECT_EQ(text.startsWith(QStringLiteral("译")), c.takes) << c.name << (c.frame ? " in a frame" : "");
        if (c.width > 0) {
            EXPECT_EQ(w->width(), c.width) << c.name << (c.frame ? " in a frame" : "");
        }
    }
}

TEST_F(LangTest, TreeColumnCaptions)
{
    TFormLang *forms = GetFormLanguage();
    forms->refreshX();
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({"Name", "", "Card"});
    QTreeView tree;
    tree.setObjectName("vtvEmp");
    tree.setModel(&model);
    forms->LoadVTV("TFrmEmp", &tree);
    IniFile ini(dir.path() + "/Language/Language0/FormLanguage.ini");
    EXPECT_EQ(ini.ReadSection("TFrmEmp"), QStringList({"vtvEmp0", "vtvEmp1", "vtvEmp2"}));
    ini.WriteString("TFrmEmp", "vtvEmp2", "卡号");
    forms->LoadVTV("TFrmEmp", &tree);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("卡号"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("卡号"));
    EXPECT_EQ(forms->GetVTVColumnCaption("TFrmEmp", &tree, 2), QStringLiteral("卡号"));
    EXPECT_EQ(forms->GetVTVColumnCaption("TFrmEmp", &tree, 7), QString());

    // The column caption editor: one entry per column, and one more than the tree has.
    QList<RHeadData> editor(4);
    forms->ShowVTVColumnCaption("TFrmEmp", &tree, editor);
    EXPECT_EQ(editor[0].Caption, "Name");
    EXPECT_EQ(editor[2].Caption, QStringLiteral("卡号"));
    EXPECT_EQ(editor[3].Caption, "");
    editor[0].Caption = QStringLiteral("姓名");
    editor[3].Caption = "extra";
    forms->SaveVTVColumnCaption("TFrmEmp", &tree, editor);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("姓名"));
    EXPECT_EQ(ini.ReadString("TFrmEmp", "vtvEmp0", ""), QStringLiteral("姓名"));
    EXPECT_EQ(ini.ReadString("TFrmEmp", "vtvEmp3", ""), "extra");
    editor[1].Caption = "Applied";
    forms->ApplyVTVColumnCaption("TFrmEmp", &tree, editor);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Applied");
    EXPECT_EQ(ini.ReadString("TFrmEmp", "vtvEmp1", "missing"), ""); // the file is not written
}

TEST_F(LangTest, QuestionsAndChoiceLists)
{
    TFormLang *app = GetAppLanguage();
    app->refresh();
    QString seen;
    OperatorMessage::SetHandler(
        [&](OperatorMessage::Icon icon, OperatorMessage::Buttons b, const QString &, const QString &text) {
            seen = text;
            return icon == OperatorMessage::Icon::Question && b == OperatorMessage::Buttons::YesNo;
        });
    EXPECT_TRUE(app->AskToDelete("门", "Front"));
    EXPECT_EQ(seen, QStringLiteral("是否确认删除 门 Front?"));
    EXPECT_TRUE(app->AskToDo("开门", "Front"));
    EXPECT_EQ(seen, QStringLiteral("是否确认开门,目标 Front?"));

    QComboBox box;
    app->ShowSex(true, &box);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.itemText(0), QStringLiteral("全部"));
    EXPECT_EQ(box.itemData(0).toInt(), -1);
    EXPECT_EQ(box.itemText(2), QStringLiteral("女"));
    EXPECT_EQ(box.currentIndex(), 0);
    app->ShowBool(false, &box);
    ASSERT_EQ(box.count(), 2);
    EXPECT_EQ(box.itemText(0), QStringLiteral("是"));
    EXPECT_EQ(box.itemData(1).toInt(), 1);
}

} // namespace

#include "TFormLangTest.moc"
