/*
 * Builds the paint panel as one or more pages of swatches, sliders and save slots, with a row of
 * tabs when there is more than one. PagesOf decides from the vehicle and the UI controller which
 * pages there are, and adds the painters they share to the canvas. BuildPaintPanel then runs each
 * page's fill function, which lays out rows through Page and binds the controls to a painter or
 * colour picker. If the scene has a UI controller, it must be in place before the panel is built.
 */
#include "scenes/vehicle/paint_panel.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "controls/color_picker.h"
#include "controls/slot_painter.h"
#include "controls/vehicle_ui_controller.h"
#include "core/audio_controller.h"
#include "scenes/vehicle/every_frame.h"
#include "scenes/vehicle/layout.h"
#include "scenes/vehicle/tiles.h"
#include "scenes/vehicle/vehicle_scene.h"

namespace motorhum {
namespace {

using layout::kCell;
using layout::kColumnWidth;

// The top edge of the fan's first option, so that the panel opens in the fan's place, 12 below the
// "options" button.
constexpr Vec2 kCorner{layout::kLeft,
                       layout::kOptions.y - layout::kPitch + kCell / 2};  // upper left
constexpr int kColumns = 4;

constexpr PaletteColor kSwatches[] = {
    {"red", Color::Bytes(204, 16, 22)},     {"orange", Color::Bytes(244, 104, 14)},
    {"yellow", Color::Bytes(248, 196, 12)}, {"green", Color::Bytes(78, 184, 24)},
    {"teal", Color::Bytes(0, 160, 156)},    {"sky", Color::Bytes(126, 190, 226)},
    {"blue", Color::Bytes(18, 70, 196)},    {"purple", Color::Bytes(108, 40, 176)},
    {"white", Color::Bytes(238, 239, 241)}, {"silver", Color::Bytes(170, 175, 182)},
    {"grey", Color::Bytes(74, 78, 86)},     {"black", Color::Bytes(16, 17, 20)},
};
constexpr PaletteColor kLiveries[] = {
    {"red", paint::kRed}, {"green", paint::kGreen}, {"blue", paint::kBlue}};

// A card that is filled from the top down, a row of cells at a time, and grows to hold them.
class Page {
 public:
  // `top` is measured from the panel's corner, upwards, so a page that lies lower gets a negative
  // one. Page is only a builder: its object stays in the panel when it goes.
  Page(Object& panel, float top)
      : object_(kit::Group(panel, "page", {0, top})), card_(kit::Panel(object_, "card", {})) {
    card_.style.radius = layout::kTileRadius;
  }

  Object& object() const { return object_; }

  // Call this before placing anything in a row. Heights grow downwards from the page's top: after
  // two rows the card is two cells high, with its centre one cell below the top.
  void NewRow() {
    height_ += kCell;
    card_.transform().position = {kColumnWidth / 2, -height_ / 2, 0};
    Rect::Of(card_.object()).size = {kColumnWidth, height_};
  }

  // Of the newest row, cut into `columns`.
  kit::Box Cell(std::size_t column, std::size_t columns = kColumns) const {
    // With three columns each is 4/3 of a cell wide, and the middle one is centred two cells in,
    // the middle of the column. In the second row the centre is at half a cell less two, or 1.5
    // cells below the top.
    const float width = kColumnWidth / static_cast<float>(columns);
    return {{(static_cast<float>(column) + 0.5F) * width, kCell / 2 - height_}, {width, kCell}};
  }

  // Buttons named `prefix` and the colour. `bind` is told each, and its place from 0.
  void AddSwatches(std::string_view prefix, std::span<const PaletteColor> colors,
                   const std::function<void(Button&, int)>& bind) {
    // Four to a row if that leaves no gap, otherwise three: twelve colours make three rows of
    // four, six make two rows of three, and five make a row of three and one of two. No colours
    // make no row.
    const std::size_t columns = colors.size() % kColumns == 0 ? kColumns : 3;
    for (std::size_t i = 0; i < colors.size(); ++i) {
      if (i % columns == 0) NewRow();
      Button& swatch =
          kit::Tile(object_, fmt::format("{}-{}", prefix, colors[i].name),
                    Cell(i % columns, columns), kit::Tone::kQuiet, layout::kTileRadius);
      Image& dab = kit::Shape(swatch.object(), {{}, Vec2{64}},
                              {.radius = kFullyRound, .border = 2, .border_color = theme::kTrack});
      dab.object().Add<ColourButtonScript>().altColor = colors[i].pure;
      // Called at once for each swatch, in order, so `bind` itself may refer to the caller's
      // locals. A click handler that it binds may not, since that runs long after.
      bind(swatch, static_cast<int>(i));
    }
  }

  Slider& AddSlider(std::string_view name, std::string_view label, SliderRange range) {
    NewRow();
    const float y = Cell(0).centre.y;
    kit::Label(object_, label, {{22, y}}, theme::kLabel.Sized(22).Left());
    return kit::TrackSlider(object_, name, {{244, y}, {236, kCell}}, range);
  }

 private:
  Object& object_;
  Image& card_;
  float height_ = 0;
};

void FillPicker(VehicleScene& scene, Page& page) {
  std::vector<ColorPicker*> swatches;
  page.AddSwatches("swatch", kSwatches, [&](Button& button, int i) {
    // The vector holds pointers to components, so its growth does not disturb the handler bound on
    // the next line.
    swatches.push_back(&button.object().Add<ColorPicker>(scene.run, kSwatches[i].pure));
    button.on_click.Bind(*swatches.back(), &ColorPicker::OnPickColor);
  });
  // Comes after the swatches, both because it takes the finished list and because the slider's row
  // goes below theirs. It needs a UI controller, which PagesOf checks before offering this page.
  scene.ui->links.colorPickerObject = &scene.canvas.Add<ColorPickerObject>(
      std::move(swatches), page.AddSlider("shine", "Shade", {}));
}

// A livery is a picture that the body's colour would tint, so it is worn on the default colour
// alone.
void FillLiveries(VehicleScene& scene, Page& page) {
  Material& body = scene.stage.body;
  const Color ground = scene.vehicle.default_color;
  page.AddSwatches("livery", kLiveries, [&](Button& button, int i) {
    auto& swatch = button.object().Add<ColorPicker>(scene.run, ground);
    swatch.mat = &body;
    swatch.HellcatMainTexture = scene.stage.model.model().FindImage(fmt::format("livery-{}", i));
    // A press has to do both: put the body on `ground`, and put the picture on it. With the
    // picture alone, the check below would take it off again whenever the body had another colour.
    button.on_click.Bind(swatch, &ColorPicker::OnPickColor);
    button.on_click.Bind(swatch, &ColorPicker::SetTextureHellcat);
  });
  // Takes the picture off once the body has any other colour, wherever that was chosen, so the
  // other pages need not know of liveries. The comparison is exact, which is why the swatches
  // paint `ground` itself.
  scene.canvas.Add<EveryFrame>([&body, ground] {
    if (body.color != ground) body.SetTexture(Material::kMainTexture, nullptr);
  });
}

// Serves the simple painter and the slot painter alike. `shades` gives the slider's ends and where
// it starts.
void AddPalette(Page& page, Painter& painter, SliderRange shades) {
  // Some palettes end in two entries that paint the same.
  auto colors = painter.palette();
  // Reads the last two entries, so a palette must have at least two. Dropping the last leaves the
  // numbers of the others as they were; seven entries with a twin at the end become six, in two
  // rows of three.
  if (colors.back().pure == colors[colors.size() - 2].pure)
    colors = colors.first(colors.size() - 1);
  page.AddSwatches("colour", colors, [&painter](Button& button, int i) {
    // Paint counts its colours from 1 and the swatches count from 0.
    button.on_click.Bind([&painter, i] { painter.Paint(i + 1); });
  });
  page.AddSlider("shade", "Shade", shades).on_value_changed.Bind(painter, &Painter::Slidervalue);
}

// The ZX-10R's second older painter: three colours, and no shade.
void FillFlat(VehicleScene& scene, Page& page) {
  // A second painter on the same body material, so whichever was pressed last sets the colour.
  auto& painter =
      scene.canvas.Add<Painter>(PainterRow::Named("ChangeColorZX102"), scene.stage.body);
  page.AddSwatches("flat", painter.palette(), [&painter](Button& button, int i) {
    button.on_click.Bind([&painter, i] { painter.Paint(i + 1); });
  });
}

// One row of four cells: save, its slot, load, its slot. The tiles of all slots are stacked in the
// same two cells, and the painter gets them through its links, by slot less one, to show the one
// in use.
void AddSlots(Page& page, SlotPainter& painter) {
  Object& object = page.object();
  page.NewRow();
  for (int slot = 1; slot <= SlotPainter::kSlots; ++slot) {
    const auto add = [&](std::string_view name, std::string_view icon, std::string_view label,
                         std::size_t column, void (SlotPainter::*handler)(int)) {
      Button& button = AddTile(object, fmt::format("{}-{}", name, slot), icon,
                               fmt::format("{} {}", label, slot), page.Cell(column))
                           .button;
      button.on_click.Bind([&painter, handler, slot] { (painter.*handler)(slot); });
      // Slot 1 is the one in view at the start, for saving and for loading.
      button.object().SetShown(slot == 1);
      return &button.object();
    };
    painter.links.save_buttons[slot - 1] =
        add("save", icon::kSave, "Save", 0, &SlotPainter::SaveMyCar);
    painter.links.load_buttons[slot - 1] =
        add("load", icon::kPalette, "Load", 2, &SlotPainter::LoadMyCar);
  }
  AddTile(object, "save-slot", icon::kRight, "Slot", page.Cell(1))
      .button.on_click.Bind(painter, &SlotPainter::SaveMyCarNumber);
  AddTile(object, "load-slot", icon::kRight, "Slot", page.Cell(3))
      .button.on_click.Bind(painter, &SlotPainter::LoadMyCarNumber);

  // The notes are made after the tiles and have the same cell as the save buttons, so that a note
  // covers the button when the painter shows it. They start hidden.
  for (int slot = 1; slot <= SlotPainter::kSlots; ++slot) {
    Object& note = kit::Shape(object, {page.Cell(0).centre, Vec2{kCell}},
                              {.color = theme::kAccent, .radius = layout::kTileRadius})
                       .object();
    kit::Icon(note, icon::kCheck, {0, 13}, 38, theme::kBackground);
    kit::Label(note, fmt::format("Saved {}", slot), {{0, -24}},
               theme::kLabel.Sized(18).Colored(theme::kBackground));
    note.Hide();
    painter.links.saved_notes[slot - 1] = &note;
  }
}

// The shade runs both ways from 0 here, while the simple painter's page uses 0 to 1. The rows come
// in the order of these calls, with the slots last.
void FillCustom(Page& page, SlotPainter& painter) {
  AddPalette(page, painter, {-1, 1, 0});
  page.AddSlider("metallic", "Metallic", {})
      .on_value_changed.Bind(painter, &SlotPainter::SlidervalueMat);
  AddSlots(page, painter);
}

void FillStripes(VehicleScene& scene, Page& page, SlotPainter& painter) {
  // Both links are needed: the material is what the swatches paint, and the nodes are what the
  // toggle shows and hides.
  painter.links.stripe_material = &scene.stage.model.MaterialNamed("stripes");
  painter.links.stripes = scene.stage.Nodes("stripes");
  page.AddSwatches("stripe", SlotPainter::StripePalette(), [&painter](Button& button, int i) {
    button.on_click.Bind([&painter, i] { painter.PaintStripes(i + 1); });
  });
  page.NewRow();
  const kit::Toggle toggle = kit::ToggleRow(page.object(), "stripes", "Stripes", page.Cell(0, 1));
  toggle.button.on_click.Bind(painter, &SlotPainter::StripeOnOff);
  // The toggle is captured by value because the local is gone when the step runs. Its two faces
  // follow the painter's state and not the press, so they stay right if the stripes are changed in
  // some other way.
  page.object().Add<EveryFrame>([toggle, &painter] {
    toggle.on.SetShown(painter.stripes_on());
    toggle.off.SetShown(!painter.stripes_on());
  });
}

// A page that is still to be built: the look of its tab, and the function that fills it once its
// place is known.
struct PageKind {
  std::string_view widget;
  std::string_view icon;
  std::string_view label;
  std::function<void(Page&)> fill;
};

// The order here is the order of the tabs, and the first page is the one shown at the start. The
// painters are added to the canvas now, but the `fill` functions run later, so they hold on to the
// scene and the painter components, not to this function's locals.
std::vector<PageKind> PagesOf(VehicleScene& scene) {
  const Vehicle& vehicle = scene.vehicle;
  std::vector<PageKind> pages;
  if (scene.ui && scene.ui->row().has_picker) {
    pages.push_back(
        {"page-colours", icon::kPalette, "Colours", [&](Page& page) { FillPicker(scene, page); }});
  }
  if (vehicle.features.liveries) {
    pages.push_back({"page-liveries", icon::kSparkles, "Liveries",
                     [&](Page& page) { FillLiveries(scene, page); }});
  }
  if (!vehicle.cast.slot_painter.empty()) {
    // It starts after the UI controller, so that saved paint goes over the default colour.
    auto& painter = scene.canvas.Add<SlotPainter>(vehicle.cast.slot_painter, scene.stage.body);
    pages.push_back(
        {"page-custom", icon::kOptions, "Custom", [&](Page& page) { FillCustom(page, painter); }});
    // Stripes share the slot painter of the custom page, so a vehicle without one gets no stripes
    // page whatever its features say.
    if (vehicle.features.stripes) {
      pages.push_back({"page-stripes", icon::kRoad, "Stripes",
                       [&](Page& page) { FillStripes(scene, page, painter); }});
    }
  }
  // The simple painter is the last resort, used if none of the pages above applies, so it does not
  // compete with them for the body.
  if (pages.empty() && !vehicle.cast.simple_painter.empty()) {
    auto& painter =
        scene.canvas.Add<Painter>(PainterRow::Named(vehicle.cast.simple_painter), scene.stage.body);
    // Among the fan's menus it starts as dark as the vehicle that the main menu showed. A UI
    // controller that does not paint the body leaves the painter's own first colour.
    const Color own = vehicle.default_color;
    // The shade is what the brightest channel lacks to 1: a default colour of 0.2, 0.1, 0.05 gives
    // 0.8, and black gives 1. It is set before the page is filled, so the slider there starts from
    // the same shade.
    if (scene.ui && scene.ui->row().paints_body) {
      painter.Slidervalue(1 - std::max({own.r, own.g, own.b}));
    }
    pages.push_back({"page-colours", icon::kPalette, "Colours", [&](Page& page) {
                       AddPalette(page, painter, {0, 1, painter.shade()});
                     }});
  }
  // For a scene whose menus are not the fan, where no UI controller has been set. If the simple
  // painter's page is there too, the two get tabs.
  if (!scene.ui && vehicle.tag == "ZX10") {
    pages.push_back(
        {"page-flat", icon::kSparkles, "Flat", [&](Page& page) { FillFlat(scene, page); }});
  }
  return pages;
}

void AddTabs(Object& panel, const std::vector<PageKind>& kinds, const std::vector<Object*>& pages,
             const RunState& run) {
  // The tabs are a page of their own, one row high, cut into as many cells as there are pages; two
  // tabs are each half the column wide.
  Page bar(panel, 0);
  bar.NewRow();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    Button& tab = AddTile(bar.object(), kinds[i].widget, kinds[i].icon, kinds[i].label,
                          bar.Cell(i, pages.size()))
                      .button;
    // The list of pages is copied into each handler, as the caller's vector does not last. A press
    // shows the chosen page and hides the rest, so one page is in view at a time.
    tab.on_click.Bind([pages, chosen = pages[i], &run] {
      PlayClick(run, Click::kOptionElementTap);
      for (Object* page : pages) page->SetShown(page == chosen);
    });
    AddTick(tab, [page = pages[i]] { return page->shown(); });
  }
}

}  // namespace

// The panel comes back hidden, for the caller to show. With no kinds of page it is an empty group.
Object& BuildPaintPanel(VehicleScene& scene) {
  Object& panel = kit::Group(scene.canvas, "paint-panel", kCorner);
  const std::vector<PageKind> kinds = PagesOf(scene);
  const bool has_tabs = kinds.size() > 1;
  std::vector<Object*> pages;
  for (const PageKind& kind : kinds) {
    // Under tabs a page starts one cell and a gap of 4 lower; without them it starts at the
    // panel's top.
    Page page(panel, has_tabs ? -kCell - 4 : 0);
    kind.fill(page);
    // The list is still empty for the first page alone, so that one is shown. This must come
    // before the page is added to the list.
    page.object().SetShown(pages.empty());
    pages.push_back(&page.object());
  }
  // Last, because the tabs need all the pages to switch between them.
  if (has_tabs) AddTabs(panel, kinds, pages, scene.run);
  panel.Hide();
  return panel;
}

}  // namespace motorhum
