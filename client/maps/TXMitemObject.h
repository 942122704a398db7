#pragma once

// The settings store of one map object, Map\MapObject\<MapItemID>.xml: one child element per
// key below "Config" (other sections beside it); every set writes the file at once.

#include "maps/TXMLFile.h"

class TXMitemObject : public TXMLFile
{
public:
    explicit TXMitemObject(qint32 MapItemID);
    // For tests and tools: a store at an explicit path.
    static TXMitemObject *AtPath(const QString &AFileName);

    qint32 MapItemID() const { return FMapItemID; }

    // The integer text of "Config"/key; empty, missing or not a number gives 0.
    qint32 GetInt(const QString &key);
    void SetInt(const QString &key, qint32 value);
    QString GetString(const QString &key) { return GetString(QStringLiteral("Config"), key); }
    void SetString(const QString &key, const QString &value) { SetString(QStringLiteral("Config"), key, value); }
    // The same in any section below the root.
    QString GetString(const QString &section, const QString &key);
    void SetString(const QString &section, const QString &key, const QString &value);
    // Whether the key exists in "Config".
    bool HasKey(const QString &key);

    static QString FileNameOf(qint32 MapItemID);

protected:
    QString DamageDone() const override;

private:
    TXMitemObject(qint32 MapItemID, const QString &AFileName);
    qint32 FMapItemID;
};
