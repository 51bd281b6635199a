// Resource ids of the calculator: dialogs, strings, icon, bitmaps, controls
// and the system-menu command.
#pragma once

// Dialogs and strings.
inline constexpr unsigned IDD_ABOUTBOX = 100;
inline constexpr unsigned IDS_ABOUTBOX = 101;
inline constexpr unsigned IDD_MAIN = 102;

// Icon and bitmaps.
inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDB_BANNER = 131;
inline constexpr unsigned IDB_HELP = 135;
inline constexpr unsigned IDB_EXIT = 136;
inline constexpr unsigned IDB_PIN_OFF = 137;
inline constexpr unsigned IDB_PIN_ON = 141;

// Controls.
inline constexpr int IDC_BANNER = 1015;
inline constexpr int IDC_SITE_LINK = 1016;
inline constexpr int IDC_AUTHOR_LINK = 1017;
inline constexpr int IDC_IVA = 1025;
inline constexpr int IDC_RE = 1026;
inline constexpr int IDC_IRPF = 1027;
inline constexpr int IDC_BASE_AMOUNT = 1028;
inline constexpr int IDC_IVA_AMOUNT = 1029;
inline constexpr int IDC_RE_AMOUNT = 1030;
inline constexpr int IDC_IRPF_AMOUNT = 1031;
inline constexpr int IDC_TOTAL = 1032;
inline constexpr int IDC_HELP_BUTTON = 1033;
inline constexpr int IDC_PIN = 1034;
inline constexpr int IDC_EXIT = 1035;

// The system-menu command that opens the About box.
inline constexpr unsigned IDM_ABOUTBOX = 0x0010;
