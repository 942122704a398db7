// The employee dialog.
#include "access/TFrmEditEmployee.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

#include "access/TAllEmployee.h"
#include "controllers/TAllDept.h"
#include "controllers/TAllDoor.h"
#include "controllers/TJobManage.h"
#include "foundation/DateTimeValue.h"
#include "foundation/OperatorMessage.h"
#include "foundation/RzControls.h"
#include "foundation/TAllStype.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TPublicObject.h"
#include "foundation/TPublicObjectUI.h"

std::function<QString(int)> TFrmEditEmployee::CameraCapture;
std::function<QImage()> TFrmEditEmployee::USBCapture;
std::function<QString(QWidget *, const QString &)> TFrmEditEmployee::AskPictureFile =
    [](QWidget *parent, const QString &filter) { return QFileDialog::getOpenFileName(parent, QString(), QString(), filter); };

namespace {

TFrmEditEmployee *frmEditEmployee = nullptr;

template <class W> W *make(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

TDateTime dateOf(const QDateEdit *e)
{
    return DateTimeValue::FromDate(e->date());
}

QDate toDate(TDateTime v)
{
    return DateTimeValue::ToQt(std::floor(v)).date();
}

// Selects the item whose object is v; none when there is none.
void selectObject(QComboBox *c, qint32 v)
{
    c->setCurrentIndex(c->findData(v));
}

qint32 objectOf(const QComboBox *c)
{
    return c->currentIndex() < 0 ? 0 : c->currentData().toInt();
}

// Refills a pick list, keeping the item selected before when it is still there.
template <class Fill> void refill(QComboBox *c, Fill &&fill)
{
    const QVariant before = c->currentIndex() < 0 ? QVariant() : c->currentData();
    c->clear();
    fill(c);
    c->setCurrentIndex(before.isValid() ? c->findData(before) : -1);
}

} // namespace

TFrmEditEmployee::TFrmEditEmployee(QWidget *parent) : TKVBEditFrm(parent)
{
    setObjectName(QStringLiteral("TFrmEditEmployee"));
    setWindowTitle(QStringLiteral("编辑人员"));
    resize(874, 574);
    auto *body = new QWidget(PanelBack);
    body->setFixedSize(872, 472);
    auto *cols = new QHBoxLayout(body);
    auto *left = new QGridLayout, *right = new QGridLayout;
    cols->addLayout(left, 1);
    cols->addLayout(right, 1);
    int lr = 0, rr = 0;
    auto row = [body](QGridLayout *g, int &r, const char *caption, QWidget *w, QWidget *w2 = nullptr) {
        auto *l = new QLabel(QString::fromUtf8(caption), body);
        g->addWidget(l, r, 0);
        g->addWidget(w, r, 1, 1, w2 ? 1 : 2);
        if (w2)
            g->addWidget(w2, r, 2);
        ++r;
        return l;
    };
    Edit_Code = make<QLineEdit>(body, "Edit_Code");
    Edit_Name = make<QLineEdit>(body, "Edit_Name");
    Edit_EngName = make<QLineEdit>(body, "Edit_EngName");
    CBox_Sex = make<QComboBox>(body, "CBox_Sex");
    PT_Birthday = make<QDateEdit>(body, "PT_Birthday");
    PT_RegDate = make<QDateEdit>(body, "PT_RegDate");
    PT_EndDate = make<QDateEdit>(body, "PT_EndDate");
    PassTime = make<QTimeEdit>(body, "PassTime");
    for (QDateEdit *d : {PT_Birthday, PT_RegDate, PT_EndDate}) {
        d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        d->setMinimumDate(QDate(1899, 12, 30));
    }
    // No birthday (the date value 0, 1899-12-30) shows an empty field, and an empty field
    // stores none.
    PT_Birthday->setSpecialValueText(QStringLiteral(" "));
    PassTime->setDisplayFormat(QStringLiteral("HH:mm"));
    CBoxDoor = make<QComboBox>(body, "CBoxDoor");
    ComboBoxExDept = make<QComboBox>(body, "ComboBoxExDept");
    CBox_Job = make<QComboBox>(body, "CBox_Job");
    EditNote1 = make<QLineEdit>(body, "EditNote1");
    EditNote2 = make<QLineEdit>(body, "EditNote2");
    EditNote3 = make<QLineEdit>(body, "EditNote3");
    EditNote4 = make<QLineEdit>(body, "EditNote4");
    row(left, lr, "工号：", Edit_Code);
    row(left, lr, "姓名：", Edit_Name);
    row(left, lr, "英文名：", Edit_EngName);
    row(left, lr, "性别：", CBox_Sex);
    row(left, lr, "生日：", PT_Birthday);
    row(left, lr, "登记日期：", PT_RegDate);
    row(left, lr, "有效期：", PT_EndDate, PassTime);
    QLabel *doorLabel = row(left, lr, "办公室：", CBoxDoor);
    doorLabel->setVisible(false);
    CBoxDoor->setVisible(false);
    row(left, lr, "部门：", ComboBoxExDept);
    row(left, lr, "职位：", CBox_Job);
    row(left, lr, "备注1：", EditNote1);
    row(left, lr, "备注2：", EditNote2);
    left->setRowStretch(lr, 1);

    PageControlPhoto = make<TRzPageControl>(body, "PageControlPhoto");
    TabSheet1 = PageControlPhoto->AddSheet(QStringLiteral("TabSheet1"), QStringLiteral("Photo1"));
    TabSheet2 = PageControlPhoto->AddSheet(QStringLiteral("TabSheet2"), QStringLiteral("Photo2"));
    ImageEmp = make<QLabel>(TabSheet1, "ImageEmp");
    ImageEmp2 = make<QLabel>(TabSheet2, "ImageEmp2");
    for (QLabel *img : {ImageEmp, ImageEmp2}) {
        img->setFixedSize(262, 210);
        img->setAlignment(Qt::AlignCenter);
        img->setFrameShape(QFrame::Box);
        img->setContextMenuPolicy(Qt::CustomContextMenu);
        img->installEventFilter(this);
        auto *l = new QVBoxLayout(img->parentWidget());
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(img);
    }
    auto *photoRow = new QHBoxLayout;
    photoRow->addWidget(PageControlPhoto);
    auto *buttons = new QVBoxLayout;
    auto button = [body, buttons](const char *name, const char *caption) {
        auto *b = make<TRzButton>(body, name);
        b->setText(QString::fromUtf8(caption));
        buttons->addWidget(b);
        return b;
    };
    ButtonFile = button("ButtonFile", "文件...");
    Buttonpast = button("Buttonpast", "粘贴");
    ButtonUSB = button("ButtonUSB", "USB抓拍...");
    ButtonCapture = button("ButtonCapture", "抓拍...");
    ButtonCapture2 = button("ButtonCapture2", "抓拍2...");
    buttons->addStretch(1);
    photoRow->addLayout(buttons);
    right->addLayout(photoRow, rr++, 0, 1, 3);
    Edit_Phone = make<QLineEdit>(body, "Edit_Phone");
    Edit_Address = make<QLineEdit>(body, "Edit_Address");
    Edit_PersonCode = make<QLineEdit>(body, "Edit_PersonCode");
    Edit_Email = make<QLineEdit>(body, "Edit_Email");
    Edit_Car = make<QLineEdit>(body, "Edit_Car");
    row(right, rr, "电话：", Edit_Phone);
    row(right, rr, "地址：", Edit_Address);
    row(right, rr, "身份证件：", Edit_PersonCode);
    row(right, rr, "邮箱：", Edit_Email);
    row(right, rr, "车牌：", Edit_Car);
    row(right, rr, "备注3：", EditNote3);
    row(right, rr, "备注4：", EditNote4);
    BodyLayout()->addWidget(body);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    NFile = PopupMenu->addAction(QStringLiteral("选择照片文件..."));
    PopupMenu->addSeparator();
    NCopy = PopupMenu->addAction(QStringLiteral("复制"));
    NPaste = PopupMenu->addAction(QStringLiteral("粘贴"));
    PopupMenu->addSeparator();
    NDelete = PopupMenu->addAction(QStringLiteral("删除"));
    connect(NFile, &QAction::triggered, this, &TFrmEditEmployee::ChoosePhotoFile);
    connect(NCopy, &QAction::triggered, this, &TFrmEditEmployee::CopyPhoto);
    connect(NPaste, &QAction::triggered, this, &TFrmEditEmployee::PastePhoto);
    connect(NDelete, &QAction::triggered, this, &TFrmEditEmployee::DeletePhoto);
    for (QLabel *img : {ImageEmp, ImageEmp2})
        connect(img, &QWidget::customContextMenuRequested, this,
                [this, img](const QPoint &p) {
                    if (img->isEnabled()) // read-only: no photo command
                        PopupMenu->popup(img->mapToGlobal(p));
                });
    connect(ButtonFile, &QPushButton::clicked, this, &TFrmEditEmployee::ChoosePhotoFile);
    connect(Buttonpast, &QPushButton::clicked, this, &TFrmEditEmployee::PastePhoto);
    connect(ButtonUSB, &QPushButton::clicked, this, &TFrmEditEmployee::CaptureUSB);
    connect(ButtonCapture, &QPushButton::clicked, this, [this] { CaptureCamera(0); });
    connect(ButtonCapture2, &QPushButton::clicked, this, [this] { CaptureCamera(1); });

    PageControlPhoto->setCurrentIndex(0);
    TPublicObjectUI::ShowSex(false, CBox_Sex);
    PT_RegDate->setDate(QDate::currentDate());
    PT_Birthday->setDate(QDate::currentDate().addMonths(-240));
    const bool video = GetConfig()->FormShow().ShowVideo;
    ButtonCapture->setVisible(video);
    ButtonCapture2->setVisible(video);
    FormCreate();
}

void TFrmEditEmployee::loadStype()
{
    TKVBEditFrm::loadStype();
    GetAllStype()->ShowStypte(PageControlPhoto);
    GetAllStype()->ShowAllEditStype(TabSheet1);
}

bool TFrmEditEmployee::eventFilter(QObject *o, QEvent *e)
{
    if ((o == ImageEmp || o == ImageEmp2) && e->type() == QEvent::MouseButtonDblClick && ImageEmp->isEnabled()) {
        ChoosePhotoFile();
        return true;
    }
    return TKVBEditFrm::eventFilter(o, e);
}

void TFrmEditEmployee::SetReadOnly(bool ReadOnly)
{
    const bool on = !ReadOnly;
    // Both photos and both captures: nothing of a read-only employee can be changed.
    for (QWidget *w : std::initializer_list<QWidget *>{ImageEmp, ImageEmp2, BitBtn_OK, ButtonCapture, ButtonCapture2,
                                                       Buttonpast, ButtonFile, ButtonUSB})
        w->setEnabled(on);
    for (QComboBox *c : findChildren<QComboBox *>())
        c->setEnabled(on);
    for (QLineEdit *e : findChildren<QLineEdit *>())
        e->setEnabled(on);
    for (QDateTimeEdit *d : findChildren<QDateTimeEdit *>())
        d->setEnabled(on);
}

void TFrmEditEmployee::SetPhoto(int Tab, const QImage &Image)
{
    FPhoto[Tab & 1] = Image;
    QLabel *l = (Tab & 1) ? ImageEmp2 : ImageEmp;
    if (Image.isNull())
        l->clear();
    else
        l->setPixmap(QPixmap::fromImage(Image.scaled(l->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TFrmEditEmployee::showEvent(QShowEvent *e)
{
    TKVBEditFrm::showEvent(e);
    PhotoChang = false;
    refill(CBox_Job, [](QComboBox *c) { GetJobManage()->ShowInCBox(false, c); });
    refill(ComboBoxExDept, [](QComboBox *c) { GetAllDept()->ShowInCBox(false, c); });
    refill(CBoxDoor, [](QComboBox *c) {
        if (AllShowDoor)
            AllShowDoor->ShowInCBox(true, false, c);
    });
    // The row as the table holds it now (another console may have saved it meanwhile).
    if (Employee) {
        Employee->RefreshEmpFrmDB();
        FRead = Employee->Data().Emp;
    }
    ShowEmployee();
    const bool esd = GetConfig()->OEMConfig().UseESD;
    EditNote2->setEnabled(!esd && BitBtn_OK->isEnabled());
    EditNote3->setEnabled(!esd && BitBtn_OK->isEnabled());
}

void TFrmEditEmployee::ShowEmployee()
{
    for (QLineEdit *e : {Edit_Code, Edit_Name, Edit_EngName, Edit_Phone, Edit_Address, Edit_PersonCode, Edit_Email,
                         Edit_Car, EditNote1, EditNote2, EditNote3, EditNote4})
        e->clear();
    PT_RegDate->setDate(QDate::currentDate());
    PT_EndDate->setDate(QDate::currentDate().addMonths(120));
    SetPhoto(0, QImage());
    SetPhoto(1, QImage());
    setWindowTitle(GetAppLanguage()->GetLanguageStr(280));
    if (!Employee)
        return;
    setWindowTitle(GetAppLanguage()->GetLanguageStr(281));
    const REmployee &e = Employee->Data().Emp;
    Edit_Code->setText(e.EmployeeCode);
    Edit_Name->setText(e.EmployeeName);
    Edit_EngName->setText(e.EnglishName);
    Edit_Phone->setText(e.Phone);
    Edit_Address->setText(e.Home);
    Edit_PersonCode->setText(e.PersonCode);
    Edit_Email->setText(e.Email);
    Edit_Car->setText(e.Car);
    PT_RegDate->setDate(toDate(e.RegDate));
    PT_Birthday->setDate(toDate(e.Birthday));
    PT_EndDate->setDate(toDate(e.EndDate));
    PassTime->setTime(DateTimeValue::ToQt(e.EndDate).time());
    selectObject(CBox_Sex, e.Sex);
    selectObject(ComboBoxExDept, e.DeptID);
    selectObject(CBox_Job, e.JobID);
    selectObject(CBoxDoor, e.OwnerDoor);
    EditNote1->setText(e.Note1);
    EditNote2->setText(e.note2);
    EditNote3->setText(e.note3);
    EditNote4->setText(e.note4);
    if (GetConfig()->RunConfig().LargeImage)
        Employee->RefreshPhoto();
    SetPhoto(0, Employee->EmpPhoto().Picture());
    SetPhoto(1, Employee->EmpPhoto2().Picture());
}

bool TFrmEditEmployee::ReadForm(REmpData &r)
{
    if (Employee) {
        r = Employee->Data();
    } else {
        r = REmpData();
        r.Emp.EmpEnable = true;
        r.Emp.BeKQ = true;
        r.Emp.CardNo = QStringLiteral("0");
    }
    REmployee &e = r.Emp;
    e.EmployeeCode = Edit_Code->text().trimmed();
    if (TPublicObjectUI::CheckStrIsNill(e.EmployeeCode, GetAppLanguage()->GetLanguageStr(50)))
        return false;
    e.EmployeeName = Edit_Name->text().trimmed();
    e.EnglishName = Edit_EngName->text().trimmed();
    e.Phone = Edit_Phone->text().trimmed();
    e.Email = Edit_Email->text().trimmed();
    e.Home = Edit_Address->text().trimmed();
    e.PersonCode = Edit_PersonCode->text().trimmed();
    e.Car = Edit_Car->text().trimmed();
    e.RegDate = dateOf(PT_RegDate);
    e.Birthday = dateOf(PT_Birthday);
    e.EndDate = dateOf(PT_EndDate) + PassTime->time().msecsSinceStartOfDay() / 86400000.0;
    e.Note1 = EditNote1->text().trimmed();
    e.note2 = EditNote2->text().trimmed();
    e.note3 = GetConfig()->OEMConfig().UseESD ? QStringLiteral("7") : EditNote3->text().trimmed();
    e.note4 = EditNote4->text().trimmed();
    e.Sex = decltype(e.Sex)(objectOf(CBox_Sex));
    e.JobID = objectOf(CBox_Job);
    e.DeptID = objectOf(ComboBoxExDept);
    e.OwnerDoor = objectOf(CBoxDoor);
    return true;
}

void TFrmEditEmployee::BitBtn_OKClick()
{
    if (!AllEmployee)
        return;
    REmpData r;
    if (!ReadForm(r))
        return;
    const qint32 id = Employee ? Employee->Data().Emp.EmployeeID : 0;
    if (AllEmployee->CheckCode(true, id, r.Emp.EmployeeCode) || AllEmployee->CheckPersonCode(true, id, r.Emp.PersonCode))
        return;
    if (Employee) {
        int code = 0;
        if (!Employee->EditEmp(r, FRead, code)) {
            if (code == 3) {
                // Changed by another console: refused; the next save starts from the row as it
                // is now, what was typed stays to be saved over it knowingly.
                TPublicObject::DoTRSI(TRSI(code));
                Employee->RefreshEmpFrmDB();
                FRead = Employee->Data().Emp;
            }
            return;
        }
    } else {
        if (!AllEmployee->AddEmployee(r))
            return;
        Employee = AllEmployee->NewObject();
    }
    StorePhotos();
    accept();
}

void TFrmEditEmployee::StorePhotos()
{
    if (!PhotoChang || !Employee)
        return;
    if (Employee->EditEmpPhotox(FPhoto[0]))
        Employee->EditEmpPhotox2(FPhoto[1]);
}

QLabel *TFrmEditEmployee::shownImage() const
{
    return PageControlPhoto->currentIndex() == 1 ? ImageEmp2 : ImageEmp;
}

void TFrmEditEmployee::ChoosePhotoFile()
{
    const QString file = AskPictureFile ? AskPictureFile(this, QStringLiteral("JPG Image File (*.jpg)")) : QString();
    if (file.isEmpty())
        return;
    QImage img;
    if (!img.load(file)) {
        OperatorMessage::Show(OperatorMessage::Icon::Error, OperatorMessage::Buttons::Ok,
                              GetConfig()->Software().SoftwareName, GetAppLanguage()->GetLanguageStr(282));
        return;
    }
    SetPhoto(PageControlPhoto->currentIndex(), img);
    PhotoChang = true;
}

void TFrmEditEmployee::CopyPhoto()
{
    const QImage &img = FPhoto[PageControlPhoto->currentIndex() & 1];
    if (!img.isNull())
        QApplication::clipboard()->setImage(img);
}

void TFrmEditEmployee::PastePhoto()
{
    const QMimeData *m = QApplication::clipboard()->mimeData();
    if (!m || !m->hasImage())
        return;
    SetPhoto(PageControlPhoto->currentIndex(), qvariant_cast<QImage>(m->imageData()));
    PhotoChang = true;
}

void TFrmEditEmployee::DeletePhoto()
{
    PhotoChang = true;
    SetPhoto(PageControlPhoto->currentIndex(), QImage());
}

void TFrmEditEmployee::CaptureCamera(int Which)
{
    const QString file = CameraCapture ? CameraCapture(Which) : QString();
    QImage img;
    if (file.isEmpty() || !QFile::exists(file) || !img.load(file))
        return;
    SetPhoto(Which, img);
    PageControlPhoto->setCurrentIndex(Which);
    PhotoChang = true;
}

void TFrmEditEmployee::CaptureUSB()
{
    const QImage img = USBCapture ? USBCapture() : QImage();
    if (img.isNull())
        return;
    SetPhoto(PageControlPhoto->currentIndex(), img);
    PhotoChang = true;
}

TFrmEditEmployee *GetFrmEditEmployee()
{
    if (!frmEditEmployee)
        frmEditEmployee = new TFrmEditEmployee();
    return frmEditEmployee;
}

void FreeFrmEditEmployee()
{
    delete std::exchange(frmEditEmployee, nullptr);
}
