// The calculator's resources: its two dialog templates, the string table and
// the files of its bitmaps and icon (compiled in as Qt resources under :/res).
//
// Texts are code page 1252 ("\xE9" is é). Positions and sizes are dialog
// units; each control row reads: id, kind, text, x, y, width, height, styles,
// extended styles, list items. Every control is a visible child window.
#include "Resources.h"
#include "Texts.h"
#include "resource.h"

namespace {
// clang-format off

using K = ControlKind;

// The rate lists: a drop-down with an edit field, so any rate can be typed,
// and tab stops after the total.
constexpr DWORD kRateList =
    CBS_DROPDOWN | CBS_SORT | CBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kResultField = WS_BORDER | ES_READONLY | ES_AUTOHSCROLL | ES_RIGHT;

// The calculator, in template order: also the tab and z-order (total, IVA,
// RE, IRPF). The banner's accessible name is the address it opens, set by
// the dialog from its stored target.
const DialogTemplate kMain{
    IDD_MAIN, "Morvane", 0, 0, 142, 134,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_3DLOOK | DS_SETFONT,
    WS_EX_APPWINDOW, "MS Sans Serif", 8,
    {
        {IDC_BANNER, K::PushButton, "www.example.com/morvane", 8, 8, 103, 47,
         BS_BITMAP | BS_LEFT | BS_VCENTER | BS_MULTILINE},
        {IDC_TOTAL, K::Edit, "", 66, 115, 66, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_RIGHT,
         0, {}, 0, "Total"},
        {IDC_IVA, K::ComboBox, "", 31, 73, 33, 56, kRateList, WS_EX_RIGHT,
         {"0", "4", "7", "16", "21", "10"}, 0, "Tipo de IVA"},
        {IDC_RE, K::ComboBox, "", 31, 88, 33, 67, kRateList, WS_EX_RIGHT,
         {"0", "0,5", "1", "1,75", "4", "5,2", "1,4"}, 0, "Tipo de RE"},
        {IDC_IRPF, K::ComboBox, "", 31, 102, 33, 57, kRateList, WS_EX_RIGHT,
         {"0", "15", "18", "7", "19"}, 0, "Tipo de IRPF"},
        {IDC_STATIC, K::Static, "+ IVA", 7, 76, 18, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "- IRPF", 7, 105, 21, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "+ RE", 7, 91, 17, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "TOTAL", 7, 119, 24, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "BASE", 7, 62, 20, 8, SS_LEFT | WS_GROUP},
        {IDC_BASE_AMOUNT, K::Edit, "", 66, 57, 66, 14, kResultField, 0, {}, 0, "Base"},
        {IDC_IVA_AMOUNT, K::Edit, "", 66, 72, 66, 14, kResultField, 0, {}, 0, "IVA"},
        {IDC_RE_AMOUNT, K::Edit, "", 66, 86, 66, 14, kResultField, 0, {}, 0, "RE"},
        {IDC_IRPF_AMOUNT, K::Edit, "", 66, 101, 66, 14, kResultField, 0, {}, 0, "IRPF"},
        {IDC_HELP_BUTTON, K::PushButton, "?", 113, 7, 16, 16, BS_BITMAP, 0, {}, 0, "Ayuda"},
        {IDC_PIN, K::PushButton, "P", 113, 23, 16, 16, BS_BITMAP, 0, {}, 0,
         "Mantener encima de las dem\xE1s ventanas"},
        {IDC_EXIT, K::PushButton, "S", 113, 39, 16, 16, BS_BITMAP, 0, {}, 0, "Salir"},
    }};

const DialogTemplate kAbout{
    IDD_ABOUTBOX, "Acerca de Morvane", 0, 0, 199, 202,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0, "MS Sans Serif", 8,
    {
        {IDC_STATIC, K::Icon, nullptr, 11, 17, 20, 20, SS_ICON, 0, {}, IDR_MAINFRAME, "Icono de Morvane"},
        {IDC_STATIC, K::Static, "Morvane 1.0", 37, 10, 119, 8, SS_LEFT | SS_NOPREFIX | WS_GROUP},
        {IDC_STATIC, K::Static, "Copyright \xA9 2026 Software Brezo", 37, 23, 119, 8, SS_LEFT | WS_GROUP},
        {IDOK, K::PushButton, kTextOk, 160, 7, 32, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
        {IDC_STATIC, K::Static,
         "Morvane, permite calcular la base de, IVA, RE y IPRF, permitiendo un facil desglose.",
         16, 64, 166, 24, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "Autor:", 37, 36, 40, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "Cortesia de:", 37, 49, 38, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "lf@example.com", 116, 186, 52, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "info@example.com", 20, 186, 78, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "Factura Brezo: sus facturas y recibos, con el desglose hecho.",
         22, 132, 150, 18, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "- Clientes", 33, 150, 46, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "- Cobros", 33, 160, 31, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::Static, "- Libro de IVA", 33, 170, 60, 8, SS_LEFT | WS_GROUP},
        {IDC_STATIC, K::GroupBox, "www.example.com", 16, 120, 167, 64, BS_GROUPBOX},
        {IDC_SITE_LINK, K::PushButton, "www.example.com", 79, 46, 91, 14, WS_TABSTOP, 0, {}, 0,
         "Abrir www.example.com"},
        {IDC_AUTHOR_LINK, K::PushButton, "Luc\xED" "a Ferrer", 79, 32, 91, 14, WS_TABSTOP, 0, {}, 0,
         "Escribir a Luc\xED" "a Ferrer"},
        {IDC_STATIC, K::Static,
         "Programa gratuito: puede copiarlo y repartirlo libremente, sin cobrar por \xE9l y "
         "sin cambiarlo.",
         15, 91, 166, 30, SS_LEFT | WS_GROUP},
    }};

const ResourceTable kResources{
    {kMain, kAbout},
    {
        {IDS_ABOUTBOX, kTextAboutMenu},
        {IDS_BUTTON_OK, kTextOk},
        {IDS_BUTTON_CANCEL, kTextCancel},
        {IDS_BUTTON_ABORT, kTextAbort},
        {IDS_BUTTON_RETRY, kTextRetry},
        {IDS_BUTTON_IGNORE, kTextIgnore},
        {IDS_BUTTON_YES, kTextYes},
        {IDS_BUTTON_NO, kTextNo},
        {IDS_SC_RESTORE, kTextRestore},
        {IDS_SC_MOVE, kTextMove},
        {IDS_SC_SIZE, kTextSize},
        {IDS_SC_MINIMIZE, kTextMinimize},
        {IDS_SC_MAXIMIZE, kTextMaximize},
        {IDS_SC_CLOSE, kTextClose},
    },
    {
        {IDB_BANNER, ":/res/bitmap131.bmp"},
        {IDB_HELP, ":/res/bitmap135.bmp"},
        {IDB_EXIT, ":/res/bitmap136.bmp"},
        {IDB_PIN_OFF, ":/res/bitmap137.bmp"},
        {IDB_PIN_ON, ":/res/bitmap141.bmp"},
    },
    {{IDR_MAINFRAME, ":/res/corvello.ico"}},
};

// clang-format on
}  // namespace

const ResourceTable& AfxGetResourceTable() { return kResources; }
