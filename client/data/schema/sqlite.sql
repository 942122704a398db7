-- Installation database, embedded SQLite engine.
--
-- Each "-- @version N" block takes a database at version N-1 to version N and
-- runs in one transaction; the row of TSchemaVersion holds the version reached.
-- A statement ends with a line ending in ";". ":AdminPassword" is bound by the
-- loader to the administrator's first password, already hashed.

-- @version 1
CREATE TABLE TSchemaVersion (
    Version INTEGER NOT NULL
);

-- Operator accounts. User codes are unique without regard to letter case,
-- the same rule as the login look-up.
CREATE TABLE TUser (
    UserID       INTEGER PRIMARY KEY AUTOINCREMENT,
    UserCode     TEXT NOT NULL COLLATE NOCASE,
    UserName     TEXT,
    UserPassWord TEXT,
    PowerStr     TEXT,
    UserKQPower  TEXT,
    Password     TEXT
);
CREATE UNIQUE INDEX UX_TUser_UserCode ON TUser (UserCode COLLATE NOCASE);

CREATE TABLE TUserArea (
    UserID INTEGER NOT NULL,
    AreaID INTEGER NOT NULL
);
CREATE INDEX IX_TUserArea_UserID ON TUserArea (UserID);

CREATE TABLE TUserDept (
    UserID INTEGER NOT NULL,
    DeptID INTEGER NOT NULL
);
CREATE INDEX IX_TUserDept_UserID ON TUserDept (UserID);

CREATE TABLE TUserController (
    UserID    INTEGER NOT NULL,
    ControlID INTEGER NOT NULL
);
CREATE INDEX IX_TUserController_UserID ON TUserController (UserID);

CREATE TABLE TUserDoor (
    UserID INTEGER NOT NULL,
    DoorID INTEGER NOT NULL
);
CREATE INDEX IX_TUserDoor_UserID ON TUserDoor (UserID);

-- Operation log.
CREATE TABLE TLog (
    LogID       INTEGER PRIMARY KEY AUTOINCREMENT,
    LogDateTime DATETIME NOT NULL,
    UserCode    TEXT,
    Event       TEXT,
    msg         TEXT,
    Result      BOOLEAN,
    Computer    TEXT
);
CREATE INDEX IX_TLog_LogDateTime ON TLog (LogDateTime);

-- Rights tree as other programs of the installation keep it; the client builds
-- its own tree in code and only reads this table whole.
CREATE TABLE TPowerTree (
    ID         INTEGER PRIMARY KEY AUTOINCREMENT,
    PowerGroup INTEGER NOT NULL,
    PowerIndex INTEGER NOT NULL,
    IsRoot     BOOLEAN NOT NULL DEFAULT 0,
    Caption    TEXT
);

-- The administrator account of a new installation.
INSERT INTO TUser (UserID, UserCode, UserName, UserPassWord, PowerStr, UserKQPower)
VALUES (1, 'admin', 'admin', :AdminPassword,
        'FFFEFFFEFFFEFFFEFFFEFFFEFFFEFFFEFFFEFFFEFFFE0000000000000000',
        '11111111111111111111111111111111111000000000000000');

-- @version 2
-- Areas, company, event types, card events and alarms, map counters.
CREATE TABLE TArea (
    AreaID      INTEGER PRIMARY KEY AUTOINCREMENT,
    Level       INTEGER NOT NULL DEFAULT 0,
    UpAreaID    INTEGER NOT NULL DEFAULT 0,
    AreaName    TEXT,
    AreaAddress TEXT,
    AreaNote    TEXT
);

CREATE TABLE TCompany (
    CompName TEXT,
    CC       TEXT
);

CREATE TABLE TEventType (
    EventID  INTEGER PRIMARY KEY,
    Level    INTEGER NOT NULL DEFAULT 0,
    Event    TEXT,
    Visible  BOOLEAN NOT NULL DEFAULT 1,
    Alarm    BOOLEAN NOT NULL DEFAULT 0,
    affirm   BOOLEAN NOT NULL DEFAULT 0,
    Event0   TEXT,
    Event1   TEXT,
    Event2   TEXT,
    Event3   TEXT,
    Event4   TEXT,
    Event5   TEXT,
    EventCH  TEXT,
    EventCN  TEXT,
    EventTN  TEXT,
    EventEng TEXT
);

CREATE TABLE TEvent (
    EventID       INTEGER PRIMARY KEY AUTOINCREMENT,
    EmployeeID    INTEGER NOT NULL DEFAULT 0,
    ControlID     INTEGER NOT NULL DEFAULT 0,
    DoorID        INTEGER NOT NULL DEFAULT 0,
    EventTime     DATETIME NOT NULL,
    CardNo        TEXT,
    EventType     INTEGER NOT NULL DEFAULT 0,
    PhotoFileName TEXT,
    ESDValue      INTEGER NOT NULL DEFAULT 0,
    UserID        INTEGER,
    ArformTime    DATETIME,
    Note          TEXT
);
CREATE INDEX IX_TEvent_EventTime ON TEvent (EventTime);
CREATE INDEX IX_TEvent_CardNo ON TEvent (CardNo, EventTime);
CREATE INDEX IX_TEvent_EmployeeID ON TEvent (EmployeeID, EventID);

CREATE TABLE TAlarm (
    EventID       INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlID     INTEGER NOT NULL DEFAULT 0,
    DoorID        INTEGER NOT NULL DEFAULT 0,
    EventTime     DATETIME NOT NULL,
    AlarmType     INTEGER NOT NULL DEFAULT 0,
    PhotoFileName TEXT,
    UserID        INTEGER,
    ArformTime    DATETIME,
    Note          TEXT
);
CREATE INDEX IX_TAlarm_EventTime ON TAlarm (EventTime);

CREATE TABLE TMapCountTemp (
    MapObjID   TEXT NOT NULL,
    isAlarm    BOOLEAN NOT NULL DEFAULT 0,
    EmpID      INTEGER NOT NULL DEFAULT 0,
    EventType  INTEGER NOT NULL DEFAULT 0,
    EventStamp DATETIME,
    EventTime  DATETIME,
    SysTime    DATETIME,
    ControlID  INTEGER NOT NULL DEFAULT 0,
    DoorID     INTEGER NOT NULL DEFAULT 0,
    Reader     INTEGER NOT NULL DEFAULT 0,
    Field      TEXT,
    ByGroup    TEXT,
    Name       TEXT,
    CSS        INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_TMapCountTemp_EmpID ON TMapCountTemp (EmpID, ByGroup);

-- Personnel: employees, their access rows, departments, jobs, holidays, houses, landlords.
CREATE TABLE TEmployee (
    EmployeeID   INTEGER PRIMARY KEY AUTOINCREMENT,
    EmployeeCode TEXT,
    EmployeeName TEXT,
    EnglishName  TEXT,
    PersonCode   TEXT,
    Sex          BOOLEAN NOT NULL DEFAULT 0,
    Birthday     DATETIME,
    Photo        BLOB,
    CardNo       TEXT NOT NULL DEFAULT '0',
    pin          TEXT,
    Password     TEXT,
    ShowCardNo   TEXT,
    EmpEnable    BOOLEAN NOT NULL DEFAULT 1,
    Deleted      BOOLEAN NOT NULL DEFAULT 0,
    Leave        BOOLEAN NOT NULL DEFAULT 0,
    LeaveDate    DATETIME,
    BeKQ         BOOLEAN NOT NULL DEFAULT 0,
    RegDate      DATETIME,
    EndDate      DATETIME,
    ACCESSID     INTEGER NOT NULL DEFAULT 0,
    JobID        INTEGER NOT NULL DEFAULT 0,
    DeptID       INTEGER NOT NULL DEFAULT 0,
    OwnerDoor    INTEGER NOT NULL DEFAULT 0,
    Event2EmpID  INTEGER NOT NULL DEFAULT 0,
    LastEventID  INTEGER NOT NULL DEFAULT 0,
    Status       INTEGER NOT NULL DEFAULT 0,
    Home         TEXT,
    Phone        TEXT,
    Email        TEXT,
    Car          TEXT,
    Note1        TEXT,
    Note2        TEXT,
    Note3        TEXT,
    Note4        TEXT,
    Note5        TEXT,
    MapID        INTEGER NOT NULL DEFAULT 0,
    XPoint       INTEGER NOT NULL DEFAULT 0,
    YPoint       INTEGER NOT NULL DEFAULT 0,
    MapVisible   BOOLEAN NOT NULL DEFAULT 0,
    "TimeStamp"  DATETIME,
    TimeStampx   DATETIME
);
CREATE INDEX IX_TEmployee_CardNo ON TEmployee (CardNo);
CREATE INDEX IX_TEmployee_Deleted ON TEmployee (Deleted, EmployeeID);

CREATE TABLE TEmpAccess (
    EmployeeID  INTEGER NOT NULL,
    AreaID      INTEGER NOT NULL DEFAULT 0,
    ControlID   INTEGER NOT NULL DEFAULT 0,
    DoorID      INTEGER NOT NULL DEFAULT 0,
    DoorIndex   INTEGER NOT NULL DEFAULT 0,
    TZItem      INTEGER NOT NULL DEFAULT 0,
    AccessNID   INTEGER NOT NULL DEFAULT 0,
    Type        INTEGER NOT NULL DEFAULT 0,
    STDoor      TEXT,
    DoorAddress INTEGER NOT NULL DEFAULT 0,
    Item        INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_TEmpAccess_EmployeeID ON TEmpAccess (EmployeeID);

CREATE TABLE TKQInfo (
    ID         INTEGER PRIMARY KEY AUTOINCREMENT,
    EmployeeID INTEGER NOT NULL,
    KQDay      DATETIME,
    Info       TEXT
);
CREATE INDEX IX_TKQInfo_EmployeeID ON TKQInfo (EmployeeID);

CREATE TABLE TKQRecess (
    ID         INTEGER PRIMARY KEY AUTOINCREMENT,
    EmployeeID INTEGER NOT NULL,
    FrmTime    DATETIME,
    ToTime     DATETIME,
    Note       TEXT
);
CREATE INDEX IX_TKQRecess_EmployeeID ON TKQRecess (EmployeeID);

-- Employee change feed that other programs of the installation keep.
CREATE TABLE T_GXSJ_YKT (
    ID         INTEGER PRIMARY KEY AUTOINCREMENT,
    EmployeeID INTEGER NOT NULL DEFAULT 0,
    CardNo     TEXT,
    ChangeType INTEGER NOT NULL DEFAULT 0,
    ChangeTime DATETIME
);

CREATE TABLE TDeptA (
    DeptID    INTEGER PRIMARY KEY AUTOINCREMENT,
    DeptLevel INTEGER NOT NULL DEFAULT 0,
    UpDeptID  INTEGER NOT NULL DEFAULT 0,
    DeptName  TEXT,
    DeptNote  TEXT
);

CREATE TABLE TJob (
    JobID   INTEGER PRIMARY KEY AUTOINCREMENT,
    JobName TEXT
);

CREATE TABLE THoliday (
    HolidayID   INTEGER PRIMARY KEY AUTOINCREMENT,
    HolidayName TEXT,
    HolidayNote TEXT,
    FrmTime     DATETIME,
    ToTime      DATETIME,
    "Group"     INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TLandlord (
    LandlordID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name       TEXT,
    Phone      TEXT,
    PerCode    TEXT,
    Moble      TEXT,
    Home       TEXT
);

CREATE TABLE THouse (
    HouseID    INTEGER PRIMARY KEY AUTOINCREMENT,
    Name       TEXT,
    LandlordID INTEGER NOT NULL DEFAULT 0,
    builderID  INTEGER NOT NULL DEFAULT 0,
    HouseType  INTEGER NOT NULL DEFAULT 0,
    HouseTy    TEXT,
    Housesize  REAL NOT NULL DEFAULT 0,
    RegName    TEXT,
    RegDate    DATETIME,
    manager    TEXT,
    HouseCode  TEXT,
    Code       TEXT,
    Address    TEXT
);

-- Hardware: controllers, doors, door time zones, door status history.
CREATE TABLE TControl (
    ControlID     INTEGER PRIMARY KEY AUTOINCREMENT,
    NetID         INTEGER NOT NULL DEFAULT 0,
    AreaID        INTEGER NOT NULL DEFAULT 0,
    Name          TEXT,
    Serial        TEXT,
    Enable        BOOLEAN NOT NULL DEFAULT 1,
    DuressPIN     TEXT,
    Type          INTEGER NOT NULL DEFAULT 0,
    LocalSetup    TEXT,
    www           TEXT,
    IP            TEXT,
    Port          INTEGER NOT NULL DEFAULT 0,
    ByIP          BOOLEAN NOT NULL DEFAULT 0,
    LockEach      INTEGER NOT NULL DEFAULT 0,
    FireTime      INTEGER NOT NULL DEFAULT 0,
    AlarmTime     INTEGER NOT NULL DEFAULT 0,
    AlarmMast     INTEGER NOT NULL DEFAULT 0,
    "Group"       INTEGER NOT NULL DEFAULT 0,
    TimeTamp      DATETIME,
    Output        TEXT,
    Input         TEXT,
    is16          BOOLEAN NOT NULL DEFAULT 0,
    FloorDelay    INTEGER NOT NULL DEFAULT 0,
    OpenTime      INTEGER NOT NULL DEFAULT 0,
    CloseTime     INTEGER NOT NULL DEFAULT 0,
    OtherFunction INTEGER NOT NULL DEFAULT 0,
    FuntionMast   INTEGER NOT NULL DEFAULT 0,
    XPoint        INTEGER NOT NULL DEFAULT 0,
    YPoint        INTEGER NOT NULL DEFAULT 0,
    MapID         INTEGER NOT NULL DEFAULT 0,
    MapVisible    BOOLEAN NOT NULL DEFAULT 0,
    ControlEnable BOOLEAN NOT NULL DEFAULT 1,
    dooropen      INTEGER NOT NULL DEFAULT 0,
    online        BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX IX_TControl_Serial ON TControl (Serial);

CREATE TABLE TDoor (
    DoorID          INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlID       INTEGER NOT NULL DEFAULT 0,
    DoorName        TEXT,
    DoorSerial      TEXT,
    DoorAddress     INTEGER NOT NULL DEFAULT 0,
    OpenTime        INTEGER NOT NULL DEFAULT 0,
    CloseOutTime    INTEGER NOT NULL DEFAULT 0,
    ShutTime        INTEGER NOT NULL DEFAULT 0,
    DoorAlerm2Long  BOOLEAN NOT NULL DEFAULT 0,
    PassBack        BOOLEAN NOT NULL DEFAULT 0,
    DoorEnable      BOOLEAN NOT NULL DEFAULT 1,
    DoorVisible     BOOLEAN NOT NULL DEFAULT 1,
    isKQ            BOOLEAN NOT NULL DEFAULT 0,
    MapID           INTEGER NOT NULL DEFAULT 0,
    XPoint          INTEGER NOT NULL DEFAULT 0,
    YPoint          INTEGER NOT NULL DEFAULT 0,
    MapVisible      BOOLEAN NOT NULL DEFAULT 0,
    isRepast        BOOLEAN NOT NULL DEFAULT 0,
    isMainDoor      BOOLEAN NOT NULL DEFAULT 0,
    ReaderIn        TEXT,
    ReaderOut       TEXT,
    MCardsOpen      INTEGER NOT NULL DEFAULT 0,
    MCardsOpenInOut INTEGER NOT NULL DEFAULT 0,
    AlarmMast       INTEGER NOT NULL DEFAULT 0,
    AlarmTime       INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_TDoor_ControlID ON TDoor (ControlID);

CREATE TABLE TDoorTime (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    DoorID       INTEGER NOT NULL DEFAULT 0,
    Item         INTEGER NOT NULL DEFAULT 0,
    DoorTimeName TEXT,
    FrmTime      REAL NOT NULL DEFAULT 0,
    ToTime       REAL NOT NULL DEFAULT 0,
    EndDate      DATETIME,
    Week1        BOOLEAN NOT NULL DEFAULT 1,
    Week2        BOOLEAN NOT NULL DEFAULT 1,
    Week3        BOOLEAN NOT NULL DEFAULT 1,
    Week4        BOOLEAN NOT NULL DEFAULT 1,
    Week5        BOOLEAN NOT NULL DEFAULT 1,
    Week6        BOOLEAN NOT NULL DEFAULT 1,
    Week7        BOOLEAN NOT NULL DEFAULT 1,
    Holiday      BOOLEAN NOT NULL DEFAULT 1,
    Indetify     INTEGER NOT NULL DEFAULT 0,
    Deleted      BOOLEAN NOT NULL DEFAULT 0,
    PassBack     BOOLEAN NOT NULL DEFAULT 0,
    Month        INTEGER NOT NULL DEFAULT 0,
    "Group"      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_TDoorTime_DoorID ON TDoorTime (DoorID, Item);

CREATE TABLE TDoorStatus (
    ID         INTEGER PRIMARY KEY AUTOINCREMENT,
    DoorStatus INTEGER NOT NULL DEFAULT 0,
    ControlID  INTEGER NOT NULL DEFAULT 0,
    DoorID     INTEGER NOT NULL DEFAULT 0,
    EmployeeID INTEGER NOT NULL DEFAULT 0
);

-- Access levels, serial nets, video devices.
CREATE TABLE TACCESS (
    AccessID   INTEGER PRIMARY KEY AUTOINCREMENT,
    AccessName TEXT
);

CREATE TABLE TAccessItems (
    ID        INTEGER PRIMARY KEY AUTOINCREMENT,
    AccessID  INTEGER NOT NULL,
    AreaID    INTEGER NOT NULL DEFAULT 0,
    ControlID INTEGER NOT NULL DEFAULT 0,
    DoorID    INTEGER NOT NULL DEFAULT 0,
    TzItem    INTEGER NOT NULL DEFAULT 0,
    DoorIndex INTEGER NOT NULL DEFAULT 0,
    AccessNID INTEGER NOT NULL DEFAULT 0,
    STDoor    TEXT,
    Type      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_TAccessItems_AccessID ON TAccessItems (AccessID);

CREATE TABLE TNet (
    NetID    INTEGER PRIMARY KEY AUTOINCREMENT,
    NetName  TEXT,
    COMName  TEXT,
    BaudRate INTEGER NOT NULL DEFAULT 0,
    Enable   BOOLEAN NOT NULL DEFAULT 1,
    Computer TEXT
);

-- "password" is the device's login password: recoverable by design, never logged or shown.
CREATE TABLE TVideo (
    VideoID     INTEGER PRIMARY KEY AUTOINCREMENT,
    username    TEXT,
    password    TEXT,
    VideoType   INTEGER NOT NULL DEFAULT 0,
    connectType INTEGER NOT NULL DEFAULT 0,
    ip          TEXT,
    Port        INTEGER NOT NULL DEFAULT 0,
    subnet      TEXT,
    gateway     TEXT,
    mac         TEXT,
    FileName    TEXT,
    VideoName   TEXT,
    Location    TEXT,
    Enable      BOOLEAN NOT NULL DEFAULT 1
);

-- Controller frames queued for the server program, and operator commands.
CREATE TABLE TPullCmd (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    EmployeeID  INTEGER NOT NULL DEFAULT 0,
    ControlID   INTEGER NOT NULL DEFAULT 0,
    DoorAddress INTEGER NOT NULL DEFAULT 0,
    DataIndex   INTEGER NOT NULL DEFAULT 0,
    Command     INTEGER NOT NULL DEFAULT 0,
    Priority    INTEGER NOT NULL DEFAULT 0,
    CmdHex      TEXT,
    Finished    INTEGER NOT NULL DEFAULT 0,
    RunTime     DATETIME,
    Result      INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_TPullCmd_Pending ON TPullCmd (ControlID, ID) WHERE Finished <> 1;

CREATE TABLE TCommand (
    CommandID    INTEGER PRIMARY KEY AUTOINCREMENT,
    Command      INTEGER NOT NULL DEFAULT 0,
    CmdTime      DATETIME,
    UserID       INTEGER NOT NULL DEFAULT 0,
    UserCode     TEXT,
    FromIP       TEXT,
    FromComputer TEXT,
    ToComputer   TEXT,
    ToType       INTEGER NOT NULL DEFAULT 0,
    ToID         INTEGER NOT NULL DEFAULT 0,
    CmdInfo1     TEXT,
    CmdInfo2     TEXT,
    CmdInfo3     TEXT,
    CmdInfo4     TEXT,
    TodoOther    TEXT,
    DoStatus     INTEGER NOT NULL DEFAULT 0,
    Result       INTEGER NOT NULL DEFAULT 0,
    ResultStr    TEXT,
    FinishTime   DATETIME
);

-- Configuration tables of the YW controller family.
CREATE TABLE T485Reader (
    ID        INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlID INTEGER NOT NULL DEFAULT 0,
    Item      INTEGER NOT NULL DEFAULT 0,
    Enable    BOOLEAN NOT NULL DEFAULT 0,
    serial    TEXT
);

CREATE TABLE TYWAction (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlID    INTEGER NOT NULL DEFAULT 0,
    Item         INTEGER NOT NULL DEFAULT 0,
    Name         TEXT,
    Enable       BOOLEAN NOT NULL DEFAULT 0,
    TZList       INTEGER NOT NULL DEFAULT 0,
    Record1      BOOLEAN NOT NULL DEFAULT 0,
    EventType1   INTEGER NOT NULL DEFAULT 0,
    Tiger        INTEGER NOT NULL DEFAULT 0,
    InNode       TEXT,
    ONode        TEXT,
    OutNode      TEXT,
    OpenTime     INTEGER NOT NULL DEFAULT 0,
    Wait         INTEGER NOT NULL DEFAULT 0,
    Record2      BOOLEAN NOT NULL DEFAULT 0,
    EventType2   INTEGER NOT NULL DEFAULT 0,
    Rec          BOOLEAN NOT NULL DEFAULT 0,
    Eventtype    INTEGER NOT NULL DEFAULT 0,
    EventReader  INTEGER NOT NULL DEFAULT 0,
    EventDoor    INTEGER NOT NULL DEFAULT 0,
    EventInout   INTEGER NOT NULL DEFAULT 0,
    NextActEnble BOOLEAN NOT NULL DEFAULT 0,
    NextActIndex INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TYWReaderAct (
    ID            INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlID     INTEGER NOT NULL DEFAULT 0,
    Item          INTEGER NOT NULL DEFAULT 0,
    Name          TEXT,
    Enable        BOOLEAN NOT NULL DEFAULT 0,
    Reader        INTEGER NOT NULL DEFAULT 0,
    EventDoor     INTEGER NOT NULL DEFAULT 0,
    TZList        INTEGER NOT NULL DEFAULT 0,
    Path          BOOLEAN NOT NULL DEFAULT 0,
    Reader485     INTEGER NOT NULL DEFAULT 0,
    InNode        TEXT,
    ONode         TEXT,
    OutNode       TEXT,
    OpenTime      INTEGER NOT NULL DEFAULT 0,
    Wait          INTEGER NOT NULL DEFAULT 0,
    CheckCard     BOOLEAN NOT NULL DEFAULT 0,
    CheckAcs      BOOLEAN NOT NULL DEFAULT 0,
    Identify      INTEGER NOT NULL DEFAULT 0,
    Passback      BOOLEAN NOT NULL DEFAULT 0,
    MCards        INTEGER NOT NULL DEFAULT 0,
    CheckTimes    BOOLEAN NOT NULL DEFAULT 0,
    Record1       BOOLEAN NOT NULL DEFAULT 0,
    Record2       BOOLEAN NOT NULL DEFAULT 0,
    Record3       BOOLEAN NOT NULL DEFAULT 0,
    Record4       BOOLEAN NOT NULL DEFAULT 0,
    Record5       BOOLEAN NOT NULL DEFAULT 0,
    Record6       BOOLEAN NOT NULL DEFAULT 0,
    Record7       BOOLEAN NOT NULL DEFAULT 0,
    EventType1    INTEGER NOT NULL DEFAULT 0,
    EventType2    INTEGER NOT NULL DEFAULT 0,
    EventType3    INTEGER NOT NULL DEFAULT 0,
    EventType4    INTEGER NOT NULL DEFAULT 0,
    EventType5    INTEGER NOT NULL DEFAULT 0,
    EventType6    INTEGER NOT NULL DEFAULT 0,
    EventType7    INTEGER NOT NULL DEFAULT 0,
    NextActEnble1 BOOLEAN NOT NULL DEFAULT 0,
    NextActEnble2 BOOLEAN NOT NULL DEFAULT 0,
    NextActEnble3 BOOLEAN NOT NULL DEFAULT 0,
    NextActEnble4 BOOLEAN NOT NULL DEFAULT 0,
    NextActEnble5 BOOLEAN NOT NULL DEFAULT 0,
    NextActEnble6 BOOLEAN NOT NULL DEFAULT 0,
    NextActEnble7 BOOLEAN NOT NULL DEFAULT 0,
    NextActIndex1 INTEGER NOT NULL DEFAULT 0,
    NextActIndex2 INTEGER NOT NULL DEFAULT 0,
    NextActIndex3 INTEGER NOT NULL DEFAULT 0,
    NextActIndex4 INTEGER NOT NULL DEFAULT 0,
    NextActIndex5 INTEGER NOT NULL DEFAULT 0,
    NextActIndex6 INTEGER NOT NULL DEFAULT 0,
    NextActIndex7 INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TYWTimerAct (
    ID           INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlID    INTEGER NOT NULL DEFAULT 0,
    Item         INTEGER NOT NULL DEFAULT 0,
    Name         TEXT,
    Enable       BOOLEAN NOT NULL DEFAULT 0,
    TZList       INTEGER NOT NULL DEFAULT 0,
    Times        INTEGER NOT NULL DEFAULT 0,
    TimerSeconds INTEGER NOT NULL DEFAULT 0,
    InNode       TEXT,
    ONode        TEXT,
    OutNode      TEXT,
    OpenTime     INTEGER NOT NULL DEFAULT 0,
    Rec          BOOLEAN NOT NULL DEFAULT 0,
    Eventtype    INTEGER NOT NULL DEFAULT 0,
    Door         INTEGER NOT NULL DEFAULT 0,
    Step         INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TYWSensor (
    ID        INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlID INTEGER NOT NULL DEFAULT 0,
    Item      INTEGER NOT NULL DEFAULT 0,
    Name      TEXT,
    Enable    BOOLEAN NOT NULL DEFAULT 0,
    Door      INTEGER NOT NULL DEFAULT 0,
    OrInOut   BOOLEAN NOT NULL DEFAULT 0,
    InNode    TEXT,
    OutNode   TEXT
);

CREATE TABLE TYWCardMast (
    ID         INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlID  INTEGER NOT NULL DEFAULT 0,
    Item       INTEGER NOT NULL DEFAULT 0,
    Name       TEXT,
    Enable     BOOLEAN NOT NULL DEFAULT 0,
    bitLen     INTEGER NOT NULL DEFAULT 0,
    OddParity  INTEGER NOT NULL DEFAULT 0,
    EvenParity INTEGER NOT NULL DEFAULT 0,
    CheckOdd   BOOLEAN NOT NULL DEFAULT 0,
    CheckEven  BOOLEAN NOT NULL DEFAULT 0,
    CardReturn BOOLEAN NOT NULL DEFAULT 0,
    OddMast    INTEGER NOT NULL DEFAULT 0,
    EvenMast   INTEGER NOT NULL DEFAULT 0,
    CardMast   INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE TYWSystem (
    ID             INTEGER PRIMARY KEY AUTOINCREMENT,
    ControlID      INTEGER NOT NULL DEFAULT 0,
    Item           INTEGER NOT NULL DEFAULT 0,
    Name           TEXT,
    Enable         BOOLEAN NOT NULL DEFAULT 0,
    OutNodeMast    TEXT NOT NULL DEFAULT 'FFFFFFFFFFFFFFFF',
    Temp1Enable    BOOLEAN NOT NULL DEFAULT 0,
    Temp2Enable    BOOLEAN NOT NULL DEFAULT 0,
    Temp3Enable    BOOLEAN NOT NULL DEFAULT 0,
    Temp4Enable    BOOLEAN NOT NULL DEFAULT 0,
    Temp1AtEnble   BOOLEAN NOT NULL DEFAULT 0,
    Temp2AtEnble   BOOLEAN NOT NULL DEFAULT 0,
    Temp3AtEnble   BOOLEAN NOT NULL DEFAULT 0,
    Temp4AtEnble   BOOLEAN NOT NULL DEFAULT 0,
    Temp1At        INTEGER NOT NULL DEFAULT 0,
    Temp2At        INTEGER NOT NULL DEFAULT 0,
    Temp3At        INTEGER NOT NULL DEFAULT 0,
    Temp4At        INTEGER NOT NULL DEFAULT 0,
    Temp1Ad        INTEGER NOT NULL DEFAULT 0,
    Temp2Ad        INTEGER NOT NULL DEFAULT 0,
    Temp3Ad        INTEGER NOT NULL DEFAULT 0,
    Temp4Ad        INTEGER NOT NULL DEFAULT 0,
    Temp1Up        INTEGER NOT NULL DEFAULT 0,
    Temp2Up        INTEGER NOT NULL DEFAULT 0,
    Temp3Up        INTEGER NOT NULL DEFAULT 0,
    Temp4Up        INTEGER NOT NULL DEFAULT 0,
    Temp1Down      INTEGER NOT NULL DEFAULT 0,
    Temp2Down      INTEGER NOT NULL DEFAULT 0,
    Temp3Down      INTEGER NOT NULL DEFAULT 0,
    Temp4Down      INTEGER NOT NULL DEFAULT 0,
    Temp1AlarmCode INTEGER NOT NULL DEFAULT 0,
    Temp2AlarmCode INTEGER NOT NULL DEFAULT 0,
    Temp3AlarmCode INTEGER NOT NULL DEFAULT 0,
    Temp4AlarmCode INTEGER NOT NULL DEFAULT 0,
    UseAES         BOOLEAN NOT NULL DEFAULT 0,
    AESPin         TEXT
);

-- Views.
CREATE VIEW VEvent AS
SELECT EventID, EventTime, CardNo, EventType, ControlID, DoorID, EmployeeID, PhotoFileName,
       ESDValue, ArformTime, Note, UserID
FROM TEvent;

CREATE VIEW VAlarm AS
SELECT EventID, ControlID, DoorID, EventTime, AlarmType, PhotoFileName, UserID, ArformTime, Note
FROM TAlarm;

-- First and last card event of each employee and day; KQDay is the day at 00:00.
CREATE VIEW VFLEvent AS
SELECT EmployeeID, substr(EventTime, 1, 10) || 'T00:00:00.000' AS KQDay,
       min(EventTime) AS FirstTime, max(EventTime) AS LastTime, count(*) AS Num
FROM TEvent
WHERE EmployeeID > 0
GROUP BY EmployeeID, substr(EventTime, 1, 10);

CREATE VIEW VEmpLastEvent AS
SELECT e.EmployeeID, e.EventID, e.EventTime, e.CardNo, e.ControlID, e.DoorID, e.EventType
FROM TEvent e
WHERE e.EmployeeID > 0
  AND e.EventID = (SELECT max(x.EventID) FROM TEvent x WHERE x.EmployeeID = e.EmployeeID);

CREATE VIEW VEmployee AS
SELECT m.EmployeeID, m.EmployeeCode, m.EmployeeName, m.EnglishName, m.CardNo, m.pin, m.EmpEnable,
       m.Sex, m.Birthday, m.PersonCode, m.Home, m.Phone, m.Email, m.Car, m.JobID, m.DeptID,
       m.RegDate, m.EndDate, m.ACCESSID, m.Deleted, m.Leave, m.LeaveDate, m.BeKQ, m.OwnerDoor,
       m.LastEventID, m.Event2EmpID, m.Status, m.ShowCardNo, m.Note1, m.Note2, m.Note3, m.Note4,
       m.Note5, d.DeptName, j.JobName, a.AccessName
FROM TEmployee m
LEFT JOIN TDeptA d ON d.DeptID = m.DeptID
LEFT JOIN TJob j ON j.JobID = m.JobID
LEFT JOIN TACCESS a ON a.AccessID = m.ACCESSID;

CREATE VIEW VACCESSDetail AS
SELECT i.AccessID, i.AreaID, i.ControlID, i.DoorID, d.DoorAddress, i.TzItem AS Item, i.DoorIndex,
       i.AccessNID, i.STDoor, i.Type
FROM TAccessItems i
LEFT JOIN TDoor d ON d.DoorID = i.DoorID;

CREATE VIEW VPullCmdGrp AS
SELECT ControlID, count(*) AS Num
FROM TPullCmd
WHERE Finished <> 1
GROUP BY ControlID;

CREATE VIEW VScanPullCmd AS
SELECT ID, EmployeeID, ControlID, DoorAddress, DataIndex, Command, Priority, CmdHex
FROM TPullCmd
WHERE Finished <> 1;

-- @version 3
-- The event poll's "modify" mark on card events (1: changed afterwards, not shown live), and
-- the administrator's all-areas entry, without which controllers outside every area and their
-- events stay hidden from the first operator.
ALTER TABLE TEvent ADD COLUMN modify INTEGER NOT NULL DEFAULT 0;

DROP VIEW VEvent;

CREATE VIEW VEvent AS
SELECT EventID, EventTime, CardNo, EventType, ControlID, DoorID, EmployeeID, PhotoFileName,
       ESDValue, ArformTime, Note, UserID, modify
FROM TEvent;

INSERT INTO TUserArea (UserID, AreaID)
SELECT 1, 0 WHERE EXISTS (SELECT 1 FROM TUser WHERE UserID = 1)
  AND NOT EXISTS (SELECT 1 FROM TUserArea WHERE UserID = 1);
