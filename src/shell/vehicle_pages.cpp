/*
 * Shows one page of the older menu at a time, looked up by its code in a table. The stored
 * preference is the state that the moves share: an arrow reads it, stores a neighbour's code and
 * shows that page, while a group's button only stores the group's first code and leaves showing it
 * to VehiclesActivate.
 */
#include "shell/vehicle_pages.h"

#include <string_view>

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

using enum PageItem;

constexpr std::string_view kPageKey = "iVehiclesMenu";

// A group's pages follow one another in steps of ten.
constexpr int kPageStep = 10;
constexpr int kGroupsPage = 1;
constexpr int kFirstBikePage = 11;
constexpr int kFirstCarPage = 10001;
constexpr int kRacePage = 20001;

struct Page {
  int code;
  std::initializer_list<PageItem> shown;
};

const Page kPages[] = {
    {kGroupsPage, {kMotorbikeMenu, kCarMenu, kQuitButton}},
    {kFirstBikePage, {kZX10R, kNinja400, kBackArrow, kForwardArrow}},
    {21, {kCB400, kJawa2s, kBackArrow, kForwardArrow}},
    {31, {kVespa2s, kSTriple, kBackArrow}},
    {kFirstCarPage, {kHuracan, kMustang, kBackArrow, kForwardArrow}},
    {10011, {kGTRR35, kGTRR34, kForwardArrow, kBackArrow}},
    {10021, {kCorvette, kFiesta, kBackArrow}},
    {kRacePage, {kDragMenu, kBackArrow}},
};

// Bikes step down into the groups page, 21 to 11 to 1. Cars step from 10021 to 10011 to 10001,
// where another step would lead to 9991, so that page is sent to 1 by name. The race page comes
// back by subtraction, 20001 - 20000 = 1.
int PageBefore(int code) {
  if (code == kFirstCarPage) return kGroupsPage;
  if (code >= kRacePage) return code - 20000;
  const bool steps = (code >= 1 && code <= 9999) || (code >= 10002 && code <= 19999);
  return steps ? code - kPageStep : code;
}

// A step up keeps to its group, 11 to 21 or 10001 to 10011. A code from 15000 on is not stepped,
// and one past 15000 falls by 10000, so 20001 gives 10001.
int PageAfter(int code) {
  const int next = code < 15000 ? code + kPageStep : code;
  return next > 15000 ? next - 10000 : next;
}

}  // namespace

void PageItems::SetShown(std::initializer_list<PageItem> items, bool shown) {
  for (const PageItem item : items) motorhum::SetShown((*this)[item], shown);
}

void PageItems::HideAll() {
  for (Object* object : objects_) motorhum::SetShown(object, false);
}

void MainMenuVehiclesScript::Start() {
  VehiclesActivate();
  ChangeButtonColor(kGreen);
}

void MainMenuVehiclesScript::VehiclesActivate() {
  if (StoredPage() == 0) StorePage(kGroupsPage);
  iMainMenuVehicle = StoredPage();
  for (const Page& page : kPages) {
    if (page.code != iMainMenuVehicle) continue;
    // Everything is hidden first, because a page lists only what it shows and not what the last
    // page left behind.
    items_.HideAll();
    items_.SetShown(page.shown, true);
  }
}

void MainMenuVehiclesScript::BackButton() {
  StorePage(PageBefore(StoredPage()));
  VehiclesActivate();
  log::Debug("Back Main Menu = {}", iMainMenuVehicle);
}

void MainMenuVehiclesScript::ForwardButton() {
  StorePage(PageAfter(StoredPage()));
  VehiclesActivate();
  log::Debug("Forw Main Menu = {}", iMainMenuVehicle);
}

void MainMenuVehiclesScript::VehiclesDeActivate() {
  items_.SetShown({kMotorbikeMenu, kCarMenu, kRideRaceMenu}, false);
  items_.SetShown({kZX10R, kNinja400}, true);
}

void MainMenuVehiclesScript::CarsActivate() { StorePage(kFirstCarPage); }

void MainMenuVehiclesScript::MotorBikes1Activate() { StorePage(kFirstBikePage); }

void MainMenuVehiclesScript::RideRaceActivate() { StorePage(kRacePage); }

void MainMenuVehiclesScript::MotorBikes1DeActivate() {
  items_.SetShown({kZX10R, kNinja400}, false);
}

int MainMenuVehiclesScript::StoredPage() const { return world().preferences().GetInt(kPageKey); }

void MainMenuVehiclesScript::StorePage(int code) { world().preferences().SetInt(kPageKey, code); }

void MustangVehiclesTest::Update() {
  if (vehicle_button_.shown()) return;
  gt500_button_.Hide();
  gt350_button_.Hide();
}

}  // namespace motorhum
