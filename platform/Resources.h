// The application's resources: dialog templates, the string table, bitmaps and
// icons, addressed by numeric id.
//
// The application supplies them by defining AfxGetResourceTable() (in res/),
// much as a program's resources are linked into it. Dialog templates keep the
// platform's layout in dialog units: a horizontal unit is a quarter of the
// dialog font's average character width, a vertical unit an eighth of its
// height, so a layout keeps its proportions whatever the font and screen.
#pragma once

#include <utility>
#include <vector>

#include "WinDefs.h"
#include <moneda/CString.h>

inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
    PushButton,  // BS_PUSHBUTTON or BS_DEFPUSHBUTTON in the style
    GroupBox,
    Edit,
    ComboBox,  // CBS_DROPDOWNLIST, or CBS_DROPDOWN for one with an edit field
    Static,    // text
    Icon,      // a static showing the icon `image`
};

struct ControlTemplate {
    int id;  // IDC_STATIC for a control nobody addresses
    ControlKind kind;
    const char* text;  // code page 1252
    int x, y, cx, cy;  // dialog units; a combo box's cy includes its dropped-down list
    DWORD style = 0;   // besides WS_CHILD | WS_VISIBLE, which every control has
    DWORD exStyle = 0;
    std::vector<const char*> items = {};  // a combo box's initial strings, added in order
    UINT image = 0;                       // the icon of ControlKind::Icon
    // What a screen reader calls the control (code page 1252); nullptr: its
    // text. Controls whose text says nothing ("?", a bitmap) need one.
    const char* accessibleName = nullptr;
};

struct DialogTemplate {
    UINT id;
    const char* caption;  // code page 1252
    int x, y, cx, cy;     // dialog units
    DWORD style;
    DWORD exStyle;
    const char* fontFace;
    int pointSize;
    std::vector<ControlTemplate> controls;  // template order: tab and z-order
};

struct ResourceTable {
    std::vector<DialogTemplate> dialogs;
    std::vector<std::pair<UINT, const char*>> strings;  // the string table, code page 1252
    std::vector<std::pair<UINT, const char*>> bitmaps;  // id and the file of a BMP image
    std::vector<std::pair<UINT, const char*>> icons;    // id and the file of an ICO image
};

// The platform's own texts (the system menu's items, the message boxes'
// buttons), which the application's string table supplies beside its own, in
// its language; an id the table lacks reads as "".
enum : UINT {
    IDS_SC_RESTORE = 0xEF00,
    IDS_SC_MOVE,
    IDS_SC_SIZE,
    IDS_SC_MINIMIZE,
    IDS_SC_MAXIMIZE,
    IDS_SC_CLOSE,
    IDS_BUTTON_OK,
    IDS_BUTTON_CANCEL,
    IDS_BUTTON_ABORT,
    IDS_BUTTON_RETRY,
    IDS_BUTTON_IGNORE,
    IDS_BUTTON_YES,
    IDS_BUTTON_NO,
};

// Defined by the application's resources.
const ResourceTable& AfxGetResourceTable();

// nullptr when there is no such template.
const DialogTemplate* AfxFindDialogTemplate(UINT id);

// The string, or "" when the table has none with this id.
CString AfxLoadString(UINT id);
