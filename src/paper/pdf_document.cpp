#include "paper/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <numbers>

namespace qelvor::paper {
namespace {

// Positions exactly as the font's outlines give them: hinting would round
// advances to device pixels, which a PDF does not have, and columns would
// drift across a line.
void SetUnhinted(PangoContext* context) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(context, FALSE);
}

PangoFontDescription* Description(double size, bool bold) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, kFontFamily);
  pango_font_description_set_weight(description, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  return description;
}

// A context for measuring, apart from any document: one per thread, as the
// font map is.
PangoContext* MeasuringContext() {
  thread_local PangoContext* context = [] {
    PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
    SetUnhinted(made);
    return made;
  }();
  return context;
}

constexpr double kMeasureSize = 1000;

// Fontconfig answers any family with its nearest match; a document in
// another font would not keep to the grid, so it is refused instead.
void RequireFont() {
  PangoFontDescription* description = Description(kMeasureSize, false);
  PangoFont* font = pango_font_map_load_font(pango_cairo_font_map_get_default(),
                                             MeasuringContext(), description);
  pango_font_description_free(description);
  bool found = false;
  if (font != nullptr) {
    PangoFontDescription* loaded = pango_font_describe(font);
    const char* family = pango_font_description_get_family(loaded);
    found = family != nullptr && std::string_view(family) == kFontFamily;
    pango_font_description_free(loaded);
    g_object_unref(font);
  }
  if (!found) {
    throw PaperError(std::string("the font ") + kFontFamily +
                     " is not installed (Debian package fonts-dejavu-core)");
  }
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

double CharacterAdvance(double size) {
  thread_local const double perPoint = [] {
    PangoLayout* layout = pango_layout_new(MeasuringContext());
    PangoFontDescription* description = Description(kMeasureSize, false);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    // Ten characters, so that the advance is not one rounded figure.
    pango_layout_set_text(layout, "0000000000", -1);
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    g_object_unref(layout);
    return static_cast<double>(width) / PANGO_SCALE / 10 / kMeasureSize;
  }();
  return perPoint * size;
}

double SizeForPitch(double pitch) { return pitch / CharacterAdvance(1); }

VerticalMetrics FontMetrics(double size) {
  thread_local const VerticalMetrics perPoint = [] {
    PangoFontDescription* description = Description(kMeasureSize, false);
    PangoFontMetrics* metrics = pango_context_get_metrics(MeasuringContext(), description, nullptr);
    pango_font_description_free(description);
    const VerticalMetrics made{
        static_cast<double>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE / kMeasureSize,
        static_cast<double>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE / kMeasureSize};
    pango_font_metrics_unref(metrics);
    return made;
  }();
  return {perPoint.ascent * size, perPoint.descent * size};
}

struct Document::Cairo {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  PangoLayout* layout = nullptr;

  ~Cairo() {
    if (layout != nullptr) g_object_unref(layout);
    if (cr != nullptr) cairo_destroy(cr);
    if (surface != nullptr) cairo_surface_destroy(surface);
  }
};

Document::Document(PageSize size) : size_(size), cairo_(std::make_unique<Cairo>()) {
  RequireFont();
  cairo_->surface =
      cairo_pdf_surface_create_for_stream(AppendBytes, &bytes_, size.width, size.height);
  cairo_pdf_surface_set_metadata(cairo_->surface, CAIRO_PDF_METADATA_CREATOR, "Qelvor");
  cairo_->cr = cairo_create(cairo_->surface);
  cairo_->layout = pango_cairo_create_layout(cairo_->cr);
  SetUnhinted(pango_layout_get_context(cairo_->layout));
  if (cairo_status(cairo_->cr) != CAIRO_STATUS_SUCCESS) {
    throw PaperError(std::string("cannot start a PDF document: ") +
                     cairo_status_to_string(cairo_status(cairo_->cr)));
  }
}

Document::~Document() = default;

void Document::SetTitle(const std::string& title) {
  cairo_pdf_surface_set_metadata(cairo_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

void Document::NewPage() {
  cairo_show_page(cairo_->cr);
  ++pages_;
}

void Document::Text(Point baselineLeft, std::string_view utf8, const TextStyle& style) {
  if (utf8.empty()) return;
  cairo_t* cr = cairo_->cr;
  cairo_save(cr);
  cairo_translate(cr, baselineLeft.x, baselineLeft.y);
  // Laid out before the stretch, so that pango sets the glyphs at their
  // normal advances and the stretch widens glyphs and advances alike; laid
  // out after it, pango would fit the glyphs to the stretched space.
  pango_cairo_update_layout(cr, cairo_->layout);
  cairo_set_source_rgb(cr, style.color.red, style.color.green, style.color.blue);
  PangoFontDescription* description = Description(style.size, style.bold);
  pango_layout_set_font_description(cairo_->layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(cairo_->layout, utf8.data(), static_cast<int>(utf8.size()));
  const double baseline =
      static_cast<double>(pango_layout_get_baseline(cairo_->layout)) / PANGO_SCALE;
  cairo_scale(cr, style.horizontalScale, 1);
  cairo_move_to(cr, 0, -baseline);
  pango_cairo_show_layout(cr, cairo_->layout);
  cairo_restore(cr);
}

double Document::TextWidth(std::string_view utf8, const TextStyle& style) {
  PangoFontDescription* description = Description(style.size, style.bold);
  pango_layout_set_font_description(cairo_->layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(cairo_->layout, utf8.data(), static_cast<int>(utf8.size()));
  int width = 0;
  pango_layout_get_size(cairo_->layout, &width, nullptr);
  return static_cast<double>(width) / PANGO_SCALE * style.horizontalScale;
}

void Document::Stroke(double width, Color color, std::optional<Color> fill) {
  cairo_t* cr = cairo_->cr;
  if (fill) {
    cairo_set_source_rgb(cr, fill->red, fill->green, fill->blue);
    if (width > 0) {
      cairo_fill_preserve(cr);
    } else {
      cairo_fill(cr);
    }
  }
  if (width > 0) {
    cairo_set_source_rgb(cr, color.red, color.green, color.blue);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void Document::Line(Point from, Point to, double width, Color color) {
  Polyline({from, to}, width, color);
}

void Document::Polyline(const std::vector<Point>& points, double width, Color color) {
  if (points.size() < 2) return;
  cairo_t* cr = cairo_->cr;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr, points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  Stroke(width, color, std::nullopt);
}

void Document::Polylines(const std::vector<std::vector<Point>>& lines, double width, Color color,
                         const std::vector<double>& dashes) {
  cairo_t* cr = cairo_->cr;
  bool any = false;
  for (const std::vector<Point>& points : lines) {
    if (points.size() < 2) continue;
    cairo_move_to(cr, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    any = true;
  }
  if (!any) return;
  // Bevelled joins: as good as round at a map's widths, and far cheaper
  // for cairo to work out on thousands of corners.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_dash(cr, dashes.empty() ? nullptr : dashes.data(), static_cast<int>(dashes.size()), 0);
  Stroke(width, color, std::nullopt);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void Document::Dots(const std::vector<Point>& centres, double size, Color color) {
  if (centres.empty()) return;
  cairo_t* cr = cairo_->cr;
  // A line as long as it is wide, with square ends cut at its points: a
  // square in two path elements, which cairo works out far faster than a
  // round end.
  for (const Point& c : centres) {
    cairo_move_to(cr, c.x - size / 2, c.y);
    cairo_line_to(cr, c.x + size / 2, c.y);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  Stroke(size, color, std::nullopt);
}

void Document::Polygons(const std::vector<std::vector<Point>>& outlines, double width, Color color,
                        Color fill) {
  cairo_t* cr = cairo_->cr;
  bool any = false;
  for (const std::vector<Point>& points : outlines) {
    if (points.size() < 3) continue;
    cairo_move_to(cr, points.front().x, points.front().y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
    any = true;
  }
  if (!any) return;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  Stroke(width, color, fill);
}

void Document::Polygon(const std::vector<Point>& points, double width, Color color,
                       std::optional<Color> fill) {
  if (points.size() < 3) return;
  cairo_t* cr = cairo_->cr;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_move_to(cr, points.front().x, points.front().y);
  for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
  cairo_close_path(cr);
  Stroke(width, color, fill);
}

void Document::Circle(Point centre, double radius, double width, Color color,
                      std::optional<Color> fill) {
  cairo_t* cr = cairo_->cr;
  cairo_new_sub_path(cr);
  cairo_arc(cr, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
  Stroke(width, color, fill);
}

std::string Document::Finish() {
  if (cairo_->surface == nullptr) throw PaperError("the PDF document was finished already");
  // Layout and context hold the surface; all go before the surface is
  // finished, so that every byte has been written when it returns.
  // The last page is shown here, so that it is in the file even when
  // nothing was drawn on it: a blank page the job asked for.
  cairo_show_page(cairo_->cr);
  const cairo_status_t drawn = cairo_status(cairo_->cr);
  g_object_unref(cairo_->layout);
  cairo_->layout = nullptr;
  cairo_destroy(cairo_->cr);
  cairo_->cr = nullptr;
  cairo_surface_finish(cairo_->surface);
  const cairo_status_t written = cairo_surface_status(cairo_->surface);
  cairo_surface_destroy(cairo_->surface);
  cairo_->surface = nullptr;
  const cairo_status_t status = drawn != CAIRO_STATUS_SUCCESS ? drawn : written;
  if (status != CAIRO_STATUS_SUCCESS) {
    throw PaperError(std::string("cannot write the PDF document: ") +
                     cairo_status_to_string(status));
  }
  return std::move(bytes_);
}

}  // namespace qelvor::paper

#if defined(__SANITIZE_ADDRESS__)
#define QELVOR_PAPER_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QELVOR_PAPER_LEAK_CHECKED 1
#endif
#endif
#ifdef QELVOR_PAPER_LEAK_CHECKED
// Fontconfig keeps its font lists for the life of the process and frees
// some of them only in FcFini, which pango may not call while its font map
// lives: not leaks of ours, so the leak checker is told to pass them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
