#pragma once

#include <QByteArray>
#include <QString>

// Code page 936 (simplified Chinese, the ANSI code page of the installations this client
// replaces), through iconv.
namespace CodePage936 {

// Text to code page 936 bytes; a character the code page lacks becomes '?', as the Windows
// conversion did.
QByteArray encode(const QString &text);

// Text to code page 936 bytes where possible; when the text holds characters the code page
// lacks, the whole text is written as GB18030 (a superset), so nothing is lost.
QByteArray encodeLossless(const QString &text);

// Code page 936 bytes to text; an invalid byte becomes U+FFFD.
QString decode(const QByteArray &bytes);

}  // namespace CodePage936
