#include "foundation/VTVPrint.h"

#include "foundation/OperatorMessage.h"
#include "foundation/TConfig.h"
#include "foundation/TFormLang.h"
#include "foundation/TVirtualStringTree.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kScreenDpi = 96.0; // the grid's widths and heights are screen pixels
constexpr double kPad = 4.0;        // text inset in a cell
constexpr double kIndent = 16.0;    // per tree level, in the main column

TPrinterSource &Source()
{
    static TPrinterSource source;
    return source;
}

std::unique_ptr<QPrinter> SystemDefaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// A style font in screen pixels, so that the painter's scale takes it to the printer.
QFont PixelFont(const TFont &AFont)
{
    QFont f = AFont.ToQFont();
    const double points = f.pointSizeF() > 0 ? f.pointSizeF() : AFont.Size;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kScreenDpi / 72.0))));
    return f;
}

struct PrintColumn
{
    int Index;   // column of the grid
    double Left; // in screen pixels
    double Width;
};

} // namespace

void SetPrinterSource(TPrinterSource ASource)
{
    Source() = std::move(ASource);
}

bool PrintVTV(const TVirtualStringTree *AVTV, QPrinter &APrinter)
{
    if (!AVTV)
        return false;
    const TVTVModel *m = AVTV->Model();
    QPainter p;
    if (!p.begin(&APrinter))
        return false;
    const double scale = APrinter.resolution() / kScreenDpi;
    p.scale(scale, scale);
    const QRectF device = APrinter.pageRect(QPrinter::DevicePixel);
    const double pageWidth = device.width() / scale, pageHeight = device.height() / scale;

    // The visible columns at their widths, narrowed together when they are wider than the page.
    std::vector<PrintColumn> cols;
    double total = 0;
    for (int i = 0; i < m->ColumnCount(); ++i)
        if (m->Column(i).Visible) {
            cols.push_back({i, total, double(std::max(1, m->Column(i).Width))});
            total += cols.back().Width;
        }
    const bool header = !cols.empty();
    if (cols.empty()) { // a grid without columns prints its node texts across the page
        cols.push_back({0, 0, pageWidth});
        total = pageWidth;
    }
    if (total > pageWidth)
        for (PrintColumn &c : cols) {
            c.Left *= pageWidth / total;
            c.Width *= pageWidth / total;
        }

    const QFont bodyFont = PixelFont(AVTV->Font), headFont = PixelFont(AVTV->Header.Font);
    const QFontMetricsF bodyMetrics(bodyFont), headMetrics(headFont);
    const double headHeight = header ? headMetrics.height() + 2 * kPad : 0;
    const double rowHeight = std::max<double>(m->DefaultNodeHeight(), bodyMetrics.height() + kPad);
    const QColor lines = ColorToQColor(AVTV->Colors.GridLineColor);
    const QColor body = ColorToQColor(AVTV->Color);
    const double right = cols.back().Left + cols.back().Width;

    auto drawHeader = [&] {
        if (!header)
            return;
        p.setFont(headFont);
        for (const PrintColumn &c : cols) {
            const QRectF cell(c.Left, 0, c.Width, headHeight);
            p.fillRect(cell, ColorToQColor(AVTV->Header.Background));
            p.setPen(lines);
            p.drawRect(cell);
            p.setPen(AVTV->Header.Font.TextColor());
            const QString text =
                headMetrics.elidedText(m->Column(c.Index).Text, Qt::ElideRight, c.Width - 2 * kPad);
            p.drawText(cell.adjusted(kPad, 0, -kPad, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
        }
    };

    drawHeader();
    double y = headHeight;
    bool ok = true;
    for (TVirtualNode *n = m->GetFirst(); n; n = m->GetNext(n)) {
        const double h =
            n->NodeHeight > 0 ? std::max<double>(n->NodeHeight, bodyMetrics.height()) : rowHeight;
        if (y + h > pageHeight && y > headHeight) {
            if (!APrinter.newPage()) {
                ok = false;
                break;
            }
            drawHeader();
            y = headHeight;
        }
        p.setFont(bodyFont);
        for (const PrintColumn &c : cols) {
            const QRectF cell(c.Left, y, c.Width, h);
            QColor back = m->OnBeforeCellPaint ? m->OnBeforeCellPaint(n, c.Index) : QColor();
            p.fillRect(cell, back.isValid() ? back : body);
            p.setPen(lines);
            p.drawLine(QPointF(c.Left, y + h), QPointF(c.Left + c.Width, y + h));
            p.drawLine(QPointF(c.Left, y), QPointF(c.Left, y + h));
            const double indent = c.Index == m->MainColumn ? n->Level() * kIndent : 0;
            const double room = c.Width - 2 * kPad - indent;
            if (room <= 0)
                continue;
            const int align = c.Index < m->ColumnCount() ? m->Column(c.Index).Alignment : 0;
            const Qt::Alignment a = Qt::AlignVCenter | (align == 1   ? Qt::AlignRight
                                                        : align == 2 ? Qt::AlignHCenter
                                                                     : Qt::AlignLeft);
            p.setPen(AVTV->Font.TextColor());
            p.drawText(cell.adjusted(kPad + indent, 0, -kPad, 0), a,
                       bodyMetrics.elidedText(m->Text(n, c.Index), Qt::ElideRight, room));
        }
        p.setPen(lines);
        p.drawLine(QPointF(right, y), QPointF(right, y + h));
        y += h;
    }
    return p.end() && ok;
}

bool PrintVTVOnDefaultPrinter(const TVirtualStringTree *AVTV)
{
    std::unique_ptr<QPrinter> printer = Source() ? Source()() : SystemDefaultPrinter();
    if (!printer) {
        OperatorMessage::Show(OperatorMessage::Icon::Warning, OperatorMessage::Buttons::Ok,
                              GetConfig()->Software().SoftwareName,
                              GetAppLanguage()->LanguageStr(QStringLiteral("NoPrinter"),
                                                            QStringLiteral("没有安装打印机，无法打印。")));
        return false;
    }
    return PrintVTV(AVTV, *printer);
}
