// Printing a tree grid, checked on the printed page: a PDF printer stands in for the default
// printer, pdftotext reads the text back and pdftoppm renders the page. Without a printer the
// operator is told so through the message hook and nothing is printed.

#include "StyleFixture.h"

#include "foundation/OperatorMessage.h"
#include "foundation/TKVBEditFrm.h"
#include "foundation/TVirtualStringTree.h"
#include "foundation/VTVExport.h"
#include "foundation/VTVPrint.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <iostream>

namespace {

QString RunTool(const QString &AProgram, const QStringList &AArgs)
{
    QProcess p;
    p.start(AProgram, AArgs);
    if (!p.waitForFinished(20000) || p.exitCode() != 0) {
        ADD_FAILURE() << AProgram.toStdString() << " failed: " << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The lines of one page as pdftotext lays them out, each split into its cells (cells are
// apart by two blanks or more; leading blanks are the tree's indent).
QList<QStringList> PageRows(const QString &APdf, int APage)
{
    const QString text = RunTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(APage),
                                  QStringLiteral("-l"), QString::number(APage), APdf, QStringLiteral("-")});
    QList<QStringList> rows;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // Compatibility form: the font's ligatures ("ffl" as one glyph) read as their letters.
        const QString t = line.normalized(QString::NormalizationForm_KC).trimmed().remove(QChar(0x0C));
        if (!t.isEmpty())
            rows << t.split(QRegularExpression(QStringLiteral("\\s{2,}")));
    }
    return rows;
}

int PageCount(const QString &APdf)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {APdf});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

class PrintTest : public ::testing::Test
{
protected:
    StyleFixture fixture{false};
    QString pdf = fixture.Path(QStringLiteral("grid.pdf"));
    struct Box
    {
        OperatorMessage::Icon Icon;
        QString Caption, Text;
    };
    QList<Box> boxes;

    void SetUp() override
    {
        OperatorMessage::SetHandler(
            [this](OperatorMessage::Icon i, OperatorMessage::Buttons, const QString &c, const QString &t) {
                boxes << Box{i, c, t};
                return true;
            });
    }
    void TearDown() override
    {
        SetPrinterSource({});
        OperatorMessage::SetHandler(nullptr);
    }
    void PrintToPdf()
    {
        SetPrinterSource([this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setOutputFileName(pdf);
            return printer;
        });
    }
};

// Areas with their doors and each door's readers: 150 rows, more than one page holds.
void FillDoors(TVirtualStringTree &AGrid, std::vector<QStringList> &AExpected)
{
    TVTVModel *m = AGrid.Model();
    m->SetColumns({{QStringLiteral("编号"), {}, 90},
                   {QStringLiteral("Door name"), {}, 200},
                   {QStringLiteral("Hidden column"), {}, 120},
                   {QStringLiteral("State"), {}, 120}});
    m->SetColumnVisible(2, false);
    for (int a = 1; a <= 10; ++a) {
        TVirtualNode *area = m->AddChild(nullptr);
        area->Texts = {QStringLiteral("A%1").arg(a), QStringLiteral("区域 %1").arg(a), QStringLiteral("x"),
                       QString()};
        AExpected.push_back({area->Texts[0], area->Texts[1]});
        for (int d = 1; d <= 7; ++d) {
            TVirtualNode *door = m->AddChild(area);
            door->Texts = {QStringLiteral("D%1-%2").arg(a).arg(d),
                           QStringLiteral("Door %1 of area %2").arg(d).arg(a), QStringLiteral("x"),
                           d % 2 ? QStringLiteral("Online") : QStringLiteral("Offline")};
            AExpected.push_back({door->Texts[0], door->Texts[1], door->Texts[3]});
            TVirtualNode *reader = m->AddChild(door);
            reader->Texts = {QStringLiteral("R%1-%2").arg(a).arg(d), QStringLiteral("Reader in"),
                             QStringLiteral("x"), QStringLiteral("Idle")};
            AExpected.push_back({reader->Texts[0], reader->Texts[1], reader->Texts[3]});
        }
    }
}

TEST_F(PrintTest, TheGridWindowsPrintActionPrintsHeaderAndEveryNodeInOrderOnEveryPage)
{
    TKVBEditFrm dlg;
    TVirtualStringTree grid;
    std::vector<QStringList> expected;
    FillDoors(grid, expected);
    grid.Header.Background = 0x00FFFF; // yellow as stored (blue, green, red from the high byte down)
    grid.Header.Font.Size = 11;
    PrintToPdf();

    dlg.printVTV(0, &grid, 0);

    EXPECT_TRUE(boxes.isEmpty());
    ASSERT_TRUE(QFile::exists(pdf));
    const QString kept = QDir::current().filePath(QStringLiteral("grid-print.pdf"));
    QFile::remove(kept);
    QFile::copy(pdf, kept);
    std::cout << "printed grid: " << kept.toStdString() << std::endl;
    const int pages = PageCount(pdf);
    ASSERT_GE(pages, 3);
    const QStringList header = {QStringLiteral("编号"), QStringLiteral("Door name"), QStringLiteral("State")};
    std::vector<QStringList> printed;
    for (int page = 1; page <= pages; ++page) {
        const QList<QStringList> rows = PageRows(pdf, page);
        ASSERT_FALSE(rows.isEmpty()) << "page " << page;
        EXPECT_EQ(rows.first(), header) << "page " << page;
        for (qsizetype i = 1; i < rows.size(); ++i)
            printed.push_back(rows[i]);
    }
    ASSERT_EQ(printed.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(printed[i], expected[i]) << "row " << i;

    // The header band in the grid's header colour, on the first and on the last page.
    for (int page : {1, pages}) {
        const QString png = fixture.Path(QStringLiteral("page%1").arg(page));
        RunTool(QStringLiteral("pdftoppm"),
                {QStringLiteral("-r"), QStringLiteral("48"), QStringLiteral("-png"),
                 QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                 QStringLiteral("-l"), QString::number(page), pdf, png});
        const QImage img(png + QStringLiteral(".png"));
        ASSERT_FALSE(img.isNull());
        int yellow = 0;
        for (int y = 0; y < img.height() / 4; ++y)
            for (int x = 0; x < img.width(); ++x)
                yellow += img.pixelColor(x, y) == QColor(255, 255, 0);
        EXPECT_GT(yellow, 200) << "page " << page;
    }
}

TEST_F(PrintTest, WithoutAPrinterTheOperatorIsToldAndNothingIsPrinted)
{
    TVirtualStringTree grid;
    std::vector<QStringList> expected;
    FillDoors(grid, expected);
    SetPrinterSource([] { return std::unique_ptr<QPrinter>(); });
    EXPECT_FALSE(SaveVTVData(pdf, 0, &grid, false));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].Icon, OperatorMessage::Icon::Warning);
    EXPECT_EQ(boxes[0].Caption, GetConfig()->Software().SoftwareName);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("没有安装打印机，无法打印。"));
    EXPECT_FALSE(QFile::exists(pdf));

    // The system's own default printer, where the machine has none installed.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer; a print job would reach it";
    SetPrinterSource({});
    boxes.clear();
    EXPECT_FALSE(SaveVTVData(pdf, 0, &grid, false));
    EXPECT_EQ(boxes.size(), 1);
}

} // namespace
