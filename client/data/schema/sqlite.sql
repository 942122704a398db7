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
