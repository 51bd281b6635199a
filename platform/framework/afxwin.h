// The window framework layer, all at once: what the application's dialogs and
// application object include.
#pragma once

#include "CBitmap.h"
#include "CButton.h"
#include "CDialog.h"
#include "CMenu.h"
#include "CPaintDC.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "MessageMap.h"
#include "Resources.h"
#include "Shell.h"
#include "WinDefs.h"
