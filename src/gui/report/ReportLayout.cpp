/*
 * Lays a report out on a paged device by walking one QPainter down each page and keeping a running
 * y position in device units. LayOutReport builds a Layout and calls Run once. Run draws the
 * title, hands each block to the drawing method for its kind, then draws the last footer and ends
 * the painter. Each kind has a height method that measures with the same fonts and widths its
 * drawing method uses, so KeepTogether can decide before drawing whether to break the page.
 * NewPage draws the footer of the page it leaves, advances the device and the page counter, and
 * resets y to the top of the body.
 */
#include "gui/report/ReportLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "gui/report/TableColumns.h"
#include "plot/ToQString.h"

namespace zolt {
namespace {

// Lengths in millimetres, font sizes in points.
constexpr double kFooterHeight = 9.0;
// Space added below every block except a heading, which instead starts kHeadingAbove below
// whatever came before it.
constexpr double kBlockGap = 2.5;
constexpr double kHeadingAbove = 4.0;
// Inset of a cell's text from its row edges; a row is as high as its tallest cell plus twice this.
constexpr double kPadding = 0.9;
constexpr double kIndent = 4.0;
constexpr double kBodyPoints = 9.5;
constexpr double kTablePoints = 7.0;
// A figure is as wide as the text and this much as high; it is laid out as a plot widget this
// many pixels wide, which sets the size of its texts against the page.
constexpr double kFigureAspect = 0.5;
// Passed to the figure painter as a layout of 640 x 320 pixels whatever the printed size, so the
// plot's texts keep the same proportion to the figure.
constexpr int kFigureLayoutWidth = 640;
// A block of values or bullets this short is kept on one page: the ten motor values, say.
constexpr std::size_t kShortBlockRows = 12;
// The three columns of a value row, as shares of the width.
constexpr double kLabelShare = 0.46;
// The third column, drawn muted, gets the rest: 1 - 0.46 - 0.34 = 0.20 of the width.
constexpr double kValueShare = 0.34;

// Fill of alternate value and table rows; kHeaderShade fills the heading row of a table.
const QColor kShade(0xf1, 0xf3, 0xf6);
const QColor kHeaderShade(0xdd, 0xe2, 0xea);
const QColor kRule(0x60, 0x6a, 0x78);
const QColor kMuted(0x50, 0x50, 0x50);

// For Chinese a face with every Chinese character first, so that the Latin and Chinese
// characters of a line match; the other way round for English. WenQuanYi Micro Hei rather than
// Noto Sans CJK: Noto maps the Kangxi radicals onto the glyphs of the ideographs, and a PDF
// names a glyph's text by the first character mapped onto it, so that text copied or searched
// in the report would read "⼤" for "大".
QStringList FontFamilies(InterfaceLanguage language) {
  const QString latin = QStringLiteral("DejaVu Sans");
  const QString chinese = QStringLiteral("WenQuanYi Micro Hei");
  // Both faces are always listed, so a character missing from the first face falls back to the
  // second; the language only decides which is tried first.
  return IsChinese(language) ? QStringList{chinese, latin} : QStringList{latin, chinese};
}

using Row = std::vector<std::string>;

// State of one layout pass: the painter begins on the device in the constructor and Run ends it,
// so a Layout is meant to run once.
class Layout {
 public:
  Layout(const ReportDocument& report, QPagedPaintDevice& device, const FigurePainter& figures)
      : report_(report), device_(device), figures_(figures), painter_(&device) {
    // The bottom 9 mm of the device are kept free for the footer, which Footer draws in the last 5
    // mm.
    body_ = QRectF(0, 0, device.width(), device.height() - Mm(kFooterHeight));
    y_ = body_.top();
  }

  void Run() {
    Title();
    const std::vector<ReportBlock>& blocks = report_.blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const ReportBlock& block = blocks[i];
      switch (block.kind) {
        case ReportBlock::Kind::Heading:
          // A heading gets the block after it, or null when it is last, so it can reserve room for
          // that block's first part.
          Heading(block, i + 1 < blocks.size() ? &blocks[i + 1] : nullptr);
          break;
        case ReportBlock::Kind::Values: Values(block); break;
        case ReportBlock::Kind::Figure: Figure(block); break;
        case ReportBlock::Kind::Table: Table(block); break;
        case ReportBlock::Kind::Bullets: Bullets(block); break;
        case ReportBlock::Kind::Note: Note(block); break;
      }
    }
    // This footer closes the last page; every earlier page got its footer from NewPage.
    Footer();
    painter_.end();
  }

 private:
  // Converts millimetres to device units by the vertical logical DPI; at 1200 dpi, 25.4 mm become
  // 1200 units.
  double Mm(double mm) const { return mm * device_.logicalDpiY() / 25.4; }

  // Every font, whether measured or drawn, comes from here, so the heights measured in advance
  // match what is drawn.
  QFont Font(double points, bool bold = false, bool italic = false) const {
    QFont font;
    font.setFamilies(FontFamilies(report_.language));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    // No ligatures: the text copied or searched in the PDF reads "fi", not "ﬁ".
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
  }

  // Shared by measuring and drawing, so both break the lines at the same places.
  static constexpr int kWrap = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

  double TextHeight(const QString& text, const QFont& font, double width) const {
    const QFontMetricsF metrics(font, &device_);
    // The 1e9 height leaves the height effectively unbounded, so the rectangle returned is the
    // full height the wrapped lines need, in the device's own units.
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), kWrap, text).height();
  }

  void Text(const QRectF& rect, const QString& text, const QFont& font,
            const QColor& color = Qt::black, int flags = kWrap) {
    painter_.setFont(font);
    painter_.setPen(color);
    painter_.drawText(rect, flags, text);
  }

  void Footer() {
    const QFont font = Font(7.5);
    // The footer band is the bottom 5 mm, inside the 9 mm kept below the body, so it stays clear
    // of body content that fits.
    const QRectF line(0, device_.height() - Mm(5.0), body_.width(), Mm(5.0));
    painter_.setPen(QPen(kRule, Mm(0.15)));
    painter_.drawLine(line.topLeft(), line.topRight());
    Text(line, ToQString(report_.footer), font, kMuted, Qt::AlignLeft | Qt::AlignBottom);
    // The page number text receives the current page through QString::arg.
    Text(line, ToQString(report_.pageNumber).arg(page_), font, kMuted,
         Qt::AlignRight | Qt::AlignBottom);
  }

  // Order matters: the footer belongs to the page being left, so it is drawn before newPage and
  // before page_ is incremented.
  void NewPage() {
    Footer();
    device_.newPage();
    ++page_;
    y_ = body_.top();
  }

  // Starts a new page unless `height` fits below; a page that is still empty takes anything.
  void KeepTogether(double height) {
    // The y_ > top test keeps a block taller than the body from leaving a blank page behind it; on
    // a fresh page such a block is drawn anyway.
    if (y_ > body_.top() && y_ + height > body_.bottom()) NewPage();
  }

  // The title block is drawn without KeepTogether because it opens the first page: an 18 pt bold
  // title, the muted title lines, then a 0.4 mm rule 2 mm below the last line.
  void Title() {
    const QFont title = Font(18, true);
    const QString text = ToQString(report_.title);
    const double height = TextHeight(text, title, body_.width());
    Text(QRectF(0, y_, body_.width(), height), text, title);
    y_ += height + Mm(1.5);
    const QFont lines = Font(9.5);
    for (const std::string& line : report_.titleLines) {
      const QString shown = ToQString(line);
      const double lineHeight = TextHeight(shown, lines, body_.width());
      Text(QRectF(0, y_, body_.width(), lineHeight), shown, lines, kMuted);
      y_ += lineHeight;
    }
    y_ += Mm(2.0);
    painter_.setPen(QPen(kRule, Mm(0.4)));
    painter_.drawLine(QPointF(0, y_), QPointF(body_.width(), y_));
    y_ += Mm(kBlockGap);
  }

  // The height is 4 mm above, the wrapped 12.5 pt bold text, and 1.5 mm below for the rule.
  // Heading recovers the text height by subtracting the same two gaps.
  double HeadingHeight(const ReportBlock& block) const {
    return Mm(kHeadingAbove) + TextHeight(ToQString(block.text), Font(12.5, true), body_.width()) +
           Mm(1.5);
  }

  // A heading stays with the first row of what follows it.
  void Heading(const ReportBlock& block, const ReportBlock* next) {
    const double height = HeadingHeight(block);
    // With a table next, this reserves the heading plus the table's heading row and first data
    // row, so the heading never ends a page alone.
    KeepTogether(height + (next != nullptr ? FirstPartHeight(*next) : 0.0));
    const QFont font = Font(12.5, true);
    const double textTop = y_ + Mm(kHeadingAbove);
    const double textHeight = height - Mm(kHeadingAbove) - Mm(1.5);
    Text(QRectF(0, textTop, body_.width(), textHeight), ToQString(block.text), font);
    painter_.setPen(QPen(kRule, Mm(0.2)));
    // The rule sits 0.5 mm under the text, inside the 1.5 mm that the height keeps below it.
    const double rule = textTop + textHeight + Mm(0.5);
    painter_.drawLine(QPointF(0, rule), QPointF(body_.width(), rule));
    y_ += height;
  }

  // The part of a block that must share the page with the heading before it. That is a whole block
  // of values or bullets when it has 12 rows or fewer, otherwise only its first row. A figure or a
  // note counts whole, and a table counts its heading row and first data row.
  double FirstPartHeight(const ReportBlock& block) const {
    switch (block.kind) {
      case ReportBlock::Kind::Values:
        return ValuesHeight(block, block.rows.size() <= kShortBlockRows ? block.rows.size() : 1);
      case ReportBlock::Kind::Figure: return FigureHeight();
      case ReportBlock::Kind::Table: {
        const std::vector<double> widths = ColumnWidths(block);
        double height = TableRowHeight(block.rows.front(), widths, true);
        if (block.rows.size() > 1) height += TableRowHeight(block.rows[1], widths, false);
        return height;
      }
      case ReportBlock::Kind::Bullets:
        return BulletsHeight(block, block.rows.size() <= kShortBlockRows ? block.rows.size() : 1);
      case ReportBlock::Kind::Note: return NoteHeight(block);
      case ReportBlock::Kind::Heading: return HeadingHeight(block);
    }
    return 0.0;
  }

  std::vector<double> ValueColumns() const {
    // Each row is inset kPadding at both sides, so the shares divide what remains.
    const double width = body_.width() - 2 * Mm(kPadding);
    return {width * kLabelShare, width * kValueShare, width * (1.0 - kLabelShare - kValueShare)};
  }

  double ValueRowHeight(const Row& row) const {
    const std::vector<double> columns = ValueColumns();
    const QFont font = Font(kBodyPoints);
    double height = 0.0;
    for (std::size_t i = 0; i < row.size() && i < columns.size(); ++i) {
      // A cell wraps within its column less one padding, which leaves a gap before the next
      // column; cells beyond the third are not drawn or measured.
      height = std::max(height, TextHeight(ToQString(row[i]), font, columns[i] - Mm(kPadding)));
    }
    return height + 2 * Mm(kPadding);
  }

  // The height of the first `rows` rows of a block of values.
  double ValuesHeight(const ReportBlock& block, std::size_t rows) const {
    double height = 0.0;
    for (std::size_t r = 0; r < rows && r < block.rows.size(); ++r) {
      height += ValueRowHeight(block.rows[r]);
    }
    return height;
  }

  void Values(const ReportBlock& block) {
    // A block of 12 rows or fewer first tries to fit whole. A longer one may break between any two
    // rows, since each row is also checked on its own below.
    if (block.rows.size() <= kShortBlockRows) KeepTogether(ValuesHeight(block, block.rows.size()));
    const std::vector<double> columns = ValueColumns();
    const QFont label = Font(kBodyPoints);
    const QFont value = Font(kBodyPoints, true);
    for (std::size_t r = 0; r < block.rows.size(); ++r) {
      const Row& row = block.rows[r];
      const double height = ValueRowHeight(row);
      KeepTogether(height);
      // The shading counts from the block's first row, so rows 0, 2, 4 and so on are shaded.
      if (r % 2 == 0) painter_.fillRect(QRectF(0, y_, body_.width(), height), kShade);
      double x = Mm(kPadding);
      for (std::size_t i = 0; i < row.size() && i < columns.size(); ++i) {
        const QRectF cell(x, y_ + Mm(kPadding), columns[i] - Mm(kPadding),
                          height - 2 * Mm(kPadding));
        // The second column is bold and the third muted; the first is plain black.
        Text(cell, ToQString(row[i]), i == 1 ? value : label, i == 2 ? kMuted : Qt::black);
        x += columns[i];
      }
      y_ += height;
    }
    y_ += Mm(kBlockGap);
  }

  std::vector<double> ColumnWidths(const ReportBlock& block) const {
    // Measured with the same 7 pt fonts that TableRow draws with, bold for the heading row; each
    // cell adds twice kPadding and no column is narrower than 4 mm.
    return TableColumnWidths(block.rows, QFontMetricsF(Font(kTablePoints, true), &device_),
                             QFontMetricsF(Font(kTablePoints), &device_), 2 * Mm(kPadding), Mm(4.0),
                             body_.width());
  }

  double TableRowHeight(const Row& row, const std::vector<double>& widths, bool header) const {
    const QFont font = Font(kTablePoints, header);
    double height = 0.0;
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
      height = std::max(height, TextHeight(ToQString(row[c]), font, widths[c] - 2 * Mm(kPadding)));
    }
    return height + 2 * Mm(kPadding);
  }

  void TableRow(const Row& row, const std::vector<double>& widths, bool header, bool shaded) {
    const double height = TableRowHeight(row, widths, header);
    if (header || shaded) {
      painter_.fillRect(QRectF(0, y_, body_.width(), height), header ? kHeaderShade : kShade);
    }
    const QFont font = Font(kTablePoints, header);
    double x = 0.0;
    for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c) {
      const QRectF cell(x + Mm(kPadding), y_ + Mm(kPadding), widths[c] - 2 * Mm(kPadding),
                        height - 2 * Mm(kPadding));
      Text(cell, ToQString(row[c]), font);
      x += widths[c];
    }
    y_ += height;
  }

  // The headings come again on top of every page the table continues on.
  void Table(const ReportBlock& block) {
    // An empty table draws nothing, not even the gap after it.
    if (block.rows.empty()) return;
    const std::vector<double> widths = ColumnWidths(block);
    const Row& header = block.rows.front();
    // The heading row has no page check of its own; when a heading precedes the table, that
    // heading's KeepTogether has already made room for it and the first data row.
    TableRow(header, widths, true, false);
    for (std::size_t r = 1; r < block.rows.size(); ++r) {
      const double height = TableRowHeight(block.rows[r], widths, false);
      // A row that would cross the bottom moves to a new page, where the heading row is drawn
      // again above it.
      if (y_ + height > body_.bottom()) {
        NewPage();
        TableRow(header, widths, true, false);
      }
      // Data rows are counted from 1 after the heading row, so the second, fourth and later even
      // data rows (r = 2, 4, ...) are shaded.
      TableRow(block.rows[r], widths, false, r % 2 == 0);
    }
    y_ += Mm(kBlockGap);
  }

  // Half the body width: on a body 180 mm wide, a figure is 90 mm high.
  double FigureHeight() const { return body_.width() * kFigureAspect; }

  void Figure(const ReportBlock& block) {
    const double height = FigureHeight();
    KeepTogether(height);
    const QRectF target(0, y_, body_.width(), height);
    const QSize layout(kFigureLayoutWidth, static_cast<int>(kFigureLayoutWidth * kFigureAspect));
    // save and restore keep whatever state the figure painter leaves on the painter from reaching
    // later blocks.
    painter_.save();
    figures_(block.graph, painter_, target, layout);
    painter_.restore();
    y_ += height + Mm(kBlockGap);
  }

  double BulletHeight(const Row& row) const {
    // A bullet shows only the first cell of its row, and an empty row shows an empty line. The
    // text wraps in the width right of the indent, with 1.2 mm added below each bullet.
    const QString text = row.empty() ? QString() : ToQString(row.front());
    return TextHeight(text, Font(kBodyPoints), body_.width() - Mm(kIndent)) + Mm(1.2);
  }

  double BulletsHeight(const ReportBlock& block, std::size_t rows) const {
    double height = 0.0;
    for (std::size_t r = 0; r < rows && r < block.rows.size(); ++r) {
      height += BulletHeight(block.rows[r]);
    }
    return height;
  }

  void Bullets(const ReportBlock& block) {
    if (block.rows.size() <= kShortBlockRows) {
      KeepTogether(BulletsHeight(block, block.rows.size()));
    }
    const QFont font = Font(kBodyPoints);
    for (const Row& row : block.rows) {
      const double height = BulletHeight(row);
      KeepTogether(height);
      // The bullet sign sits 1 mm from the left within the indent, level with the first line of
      // its text.
      Text(QRectF(Mm(1.0), y_, Mm(kIndent), height), QStringLiteral("•"), font);
      Text(QRectF(Mm(kIndent), y_, body_.width() - Mm(kIndent), height),
           row.empty() ? QString() : ToQString(row.front()), font);
      y_ += height;
    }
    y_ += Mm(kBlockGap);
  }

  double NoteHeight(const ReportBlock& block) const {
    // A note is italic at body size and spans the full width with no indent.
    return TextHeight(ToQString(block.text), Font(kBodyPoints, false, true), body_.width());
  }

  void Note(const ReportBlock& block) {
    const double height = NoteHeight(block);
    KeepTogether(height);
    Text(QRectF(0, y_, body_.width(), height), ToQString(block.text),
         Font(kBodyPoints, false, true), kMuted);
    y_ += height + Mm(kBlockGap);
  }

  const ReportDocument& report_;
  QPagedPaintDevice& device_;
  const FigurePainter& figures_;
  QPainter painter_;
  QRectF body_;
  // The top of the free space on the current page, in device units; every drawing method starts
  // from it and advances it.
  double y_ = 0.0;
  int page_ = 1;
};

}  // namespace

void LayOutReport(const ReportDocument& report, QPagedPaintDevice& device,
                  const FigurePainter& figures) {
  // The Layout is a temporary; Run ends its painter before it is destroyed.
  Layout(report, device, figures).Run();
}

}  // namespace zolt
