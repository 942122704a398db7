#pragma once

// A record stored as child elements of one element, one table row per field: the element
// name and the record member. Integers are decimal, flags "1"/"0" (read: "1" or "true"),
// texts as they stand; a missing or unreadable value reads as 0, false or empty.

#include "maps/TXMLFile.h"

#include <QDomElement>
#include <QString>

#include <span>
#include <variant>

template <class R>
struct TXmlField
{
    const char *Name;
    std::variant<qint32 R::*, QString R::*, bool R::*> Member;
};

template <class R>
void WriteRecordFields(QDomElement AElement, const R &AData, std::span<const TXmlField<R>> AFields)
{
    for (const TXmlField<R> &f : AFields) {
        QString text;
        if (auto i = std::get_if<qint32 R::*>(&f.Member))
            text = QString::number(AData.**i);
        else if (auto s = std::get_if<QString R::*>(&f.Member))
            text = AData.**s;
        else if (auto b = std::get_if<bool R::*>(&f.Member))
            text = (AData.**b) ? QStringLiteral("1") : QStringLiteral("0");
        SetChildNodeValue(AElement, QLatin1String(f.Name), text);
    }
}

template <class R>
void ReadRecordFields(const QDomElement &AElement, R &AData, std::span<const TXmlField<R>> AFields)
{
    for (const TXmlField<R> &f : AFields) {
        const QString text = ChildNodeValue(AElement, QLatin1String(f.Name)).trimmed();
        if (auto i = std::get_if<qint32 R::*>(&f.Member)) {
            bool ok = false;
            const qint32 v = text.toInt(&ok);
            AData.**i = ok ? v : 0;
        } else if (auto s = std::get_if<QString R::*>(&f.Member)) {
            AData.**s = ChildNodeValue(AElement, QLatin1String(f.Name));
        } else if (auto b = std::get_if<bool R::*>(&f.Member)) {
            AData.**b = text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        }
    }
}
