// CMenu: the entries of a window's system menu. The menu is data; the window
// shows it (see CWnd) and sends the chosen entry's id as WM_SYSCOMMAND.
#pragma once

#include <vector>

#include "WinDefs.h"
#include <moneda/CString.h>

class CMenu {
public:
    struct Item {
        UINT flags;  // MF_STRING or MF_SEPARATOR, with MF_GRAYED
        UINT id;
        CString text;  // code page 1252; '&' marks the access key
    };

    // Appends an entry: a command with its id and text, or a separator.
    BOOL AppendMenu(UINT flags, UINT id = 0, const char* text = nullptr);
    // Grays (MF_GRAYED) or enables (MF_STRING) the command `id`; -1 when absent,
    // else its previous state.
    int EnableMenuItem(UINT id, UINT enable);

    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};
