// What the older menus keep from scene to scene.
#pragma once

namespace motorhum {

struct MenuFlags {
  int iMustang = 500;  // the body last chosen: 500 or 350

  // 1 while the drop-down is open.
  int iCB400Exhaust1 = 0;
  int iHuracanExhaust1 = 0;
  int iJawa2sExhaust1 = 0;
  int iNinja250Exhaust1 = 0;
  int iZX10RExhaust1 = 0;
  int iMustangCustomize = 0;
  int iMustangPaintOptionButtons = 0;
  int iMustangVehicle = 0;
  int iR34Customize = 0;
  int iR34PaintOptionButtons = 0;
  int iR34Vehicle = 0;
  int iR35PaintOptionButtons = 0;

  // 1 while the button is hidden, so that its next toggle shows it.
  int iMsutangthisCustomizebutton = 0;
  int iMsutangthisLocationbutton = 0;
  int iMsutangthisPaintbutton = 0;
  int iMsutangthisVehiclebutton = 0;
  int iR34thisCustomizebutton = 0;
  int iR34thisLocationbutton = 0;  // R34Views' own iMsutangthisLocationbutton
  int iR34thisPaintbutton = 0;
  int iR34thisPopsCracklesbutton = 0;
  int iR34thisVehiclebutton = 0;
  int iR35thisPaintbutton = 0;
};

}  // namespace motorhum
