#pragma once

// A store file holding one list node whose child elements "<prefix><ID>" each hold one record
// as child elements (XmlRecordFields.h). The base of the map, map item and video link stores.

#include "maps/TXMLFile.h"
#include "maps/XmlRecordFields.h"

#include <QList>

#include <span>

template <class R>
class TXMLRecordStore : public TXMLFile
{
public:
    TXMLRecordStore(const QString &AFileName, const char *AListName, const char *APrefix, qint32 R::*AID,
                    std::span<const TXmlField<R>> AFields)
        : TXMLFile(AFileName), FListName(AListName), FPrefix(APrefix), FID(AID), FFields(AFields)
    {
    }

    // Empties the list and reads every element of the list node; elements whose ID is not
    // above 0, or repeats an earlier one, are skipped.
    void ReadAll()
    {
        FList.clear();
        const QDomElement list = Node(QLatin1String(FListName));
        for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            R rec;
            ReadRecordFields<R>(e, rec, FFields);
            if (rec.*FID <= 0 || Find(rec.*FID) >= 0)
                continue;
            FList.append(rec);
        }
    }
    const QList<R> &List() const { return FList; }
    // The position of the record with that ID in the list, -1 when absent.
    int Find(qint32 AID) const
    {
        for (int i = 0; i < FList.size(); ++i)
            if (FList[i].*FID == AID)
                return i;
        return -1;
    }
    // One more than the highest ID in the list (1 for an empty list).
    qint32 NextID() const
    {
        qint32 id = 0;
        for (const R &r : FList)
            id = std::max(id, r.*FID);
        return id + 1;
    }
    // Writes the record into its element (created when missing) and the list, then saves.
    bool Write(const R &AData)
    {
        QDomElement e = Element(AData.*FID, true);
        WriteRecordFields<R>(e, AData, FFields);
        const int at = Find(AData.*FID);
        if (at >= 0)
            FList[at] = AData;
        else
            FList.append(AData);
        return SaveAllData();
    }
    // Removes the record's element and list entry and saves; false when there was none.
    bool Remove(qint32 AID)
    {
        QDomElement e = Element(AID, false);
        const int at = Find(AID);
        if (e.isNull() && at < 0)
            return false;
        if (!e.isNull())
            e.parentNode().removeChild(e);
        if (at >= 0)
            FList.removeAt(at);
        return SaveAllData();
    }

protected:
    QDomElement Element(qint32 AID, bool ACreate)
    {
        QDomElement list = Node(QLatin1String(FListName));
        const QString name = QLatin1String(FPrefix) + QString::number(AID);
        QDomElement e = list.firstChildElement(name);
        // An element read under another name is found by the ID it holds.
        for (QDomElement c = list.firstChildElement(); e.isNull() && !c.isNull(); c = c.nextSiblingElement()) {
            R rec;
            ReadRecordFields<R>(c, rec, FFields);
            if (rec.*FID == AID)
                e = c;
        }
        if (e.isNull() && ACreate) {
            e = XMLDoc().createElement(name);
            list.appendChild(e);
        }
        return e;
    }

    QList<R> FList;

private:
    const char *FListName;
    const char *FPrefix;
    qint32 R::*FID;
    std::span<const TXmlField<R>> FFields;
};
