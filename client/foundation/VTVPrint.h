#pragma once

// Printing a tree grid: every node under the visible columns' captions, paged with the header
// on every page, in the grid's fonts and colours.

#include <functional>
#include <memory>

class QPrinter;
class TVirtualStringTree;

// Paints the grid onto the printer; false when the printer cannot start (a file it cannot
// write, a printer that refuses the job).
bool PrintVTV(const TVirtualStringTree *AVTV, QPrinter &APrinter);

// Where grids are printed: by default the system's default printer, or null when none is
// installed. Tests and windowless runs give another printer (a PDF file); empty restores it.
using TPrinterSource = std::function<std::unique_ptr<QPrinter>()>;
void SetPrinterSource(TPrinterSource ASource);

// Prints the grid on the printer of the source. Without a printer the operator is told so
// through the message hook and nothing else happens; false then and when printing failed.
bool PrintVTVOnDefaultPrinter(const TVirtualStringTree *AVTV);
