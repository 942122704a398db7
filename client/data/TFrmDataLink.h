#pragma once

#include "data/TDBLink.h"
#include "foundation/TKVBEditFrm.h"

#include <QGroupBox>
#include <QRadioButton>

#include <functional>

// The database link dialog: the operator picks the embedded data file or the database server,
// tests the connection and saves the link settings. Showing it fills the controls from the
// current settings of GetDBLink(); OK checks and saves them.
class TFrmDataLink : public TKVBEditFrm
{
    Q_OBJECT
public:
    explicit TFrmDataLink(QWidget *parent = nullptr);
    ~TFrmDataLink() override;

    QRadioButton *RadioButton1, *RadioButton2;
    TRzPanel *PanelAccess, *PanelSQL;
    TRzEdit *Edit_Accessfile, *Edit_DataBase, *Edit_ServerName, *Edit_User, *Edit_Password;
    TRzButton *Button4, *Button_GetName, *Button_SQLTest;
    QGroupBox *GroupBox1;
    QRadioButton *RB_W, *RB_S;
    TRzLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    // Name of the dialog's own test connection.
    const QString ADOConnection;

    // The file choice of the browse button: (start file, filter) -> chosen file, empty when
    // cancelled. Replaceable, so callers and tests need no file dialog.
    std::function<QString(const QString &AStartFile, const QString &AFilter)> AskOpenFile;

    // Fills the controls from the current link settings (also done on every show).
    void FormShow();
    // Reads the controls into a copy of the current settings and checks the values the chosen
    // database needs, with an error box for each missing one. True when all are present.
    bool GetConfigFromForm(RDBConfig &AData);
    // Closes and removes the named connection, then opens it anew for the values in the
    // controls. False with the driver's message in AError when it cannot connect.
    bool ConnDataBase(const QString &ADOConn, QString *AError = nullptr);

    void RadioButtonClick();
    void RBClick();
    void Button_SQLTestClick();
    void Button4Click();
    void Button_GetNameClick();

    void loadLanguage() override;

protected:
    void BitBtn_OKClick() override;
    void DoStype() override;
    void showEvent(QShowEvent *e) override;
};

// The program-wide link dialog, created on first use.
TFrmDataLink *GetFrmDataLink();
void FreeFrmDataLink();
