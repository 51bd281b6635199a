#include "CMenu.h"

BOOL CMenu::AppendMenu(UINT flags, UINT id, const char* text) {
    if (flags & MF_SEPARATOR)
        m_items.push_back({flags, 0, {}});
    else
        m_items.push_back({flags, id, text ? text : ""});
    return TRUE;
}

int CMenu::EnableMenuItem(UINT id, UINT enable) {
    for (Item& item : m_items) {
        if ((item.flags & MF_SEPARATOR) || item.id != id) continue;
        const int previous = static_cast<int>(item.flags & MF_GRAYED);
        item.flags = (item.flags & ~MF_GRAYED) | (enable & MF_GRAYED);
        return previous;
    }
    return -1;
}
