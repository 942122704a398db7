#pragma once

#include <QString>

class TVirtualStringTree;

// Writes every node of the grid under its column captions, the file created anew:
// 1 RTF (extension ".rtf"), 2 text with tab-separated columns (".txt"; UTF-16LE
// without byte order mark when AUncode, else code page 936), 3 an HTML 4.0 document
// (".html" appended when the name has no "." at all), 4 UTF-16LE text with a byte order
// mark (".xls"). 0 prints the grid with its header on the default printer (VTVPrint.h;
// without one the operator is told so) and writes no file; other kinds write nothing and give
// false; false too when the file cannot be written or printing failed.
bool SaveVTVData(const QString &AFileName, int AFilterIndex, const TVirtualStringTree *AVTV, bool AUncode);
