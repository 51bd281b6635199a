#include "MessageMap.h"

#include <algorithm>

const MessageMapEntry* MessageMap::Find(UINT message, UINT code, UINT id) const {
    for (const MessageMap* map = this; map; map = map->m_base) {
        for (const MessageMapEntry& entry : map->m_entries) {
            if (entry.message != message) continue;
            if (message != WM_COMMAND) return &entry;
            if (entry.code == code && std::ranges::find(entry.ids, id) != entry.ids.end())
                return &entry;
        }
    }
    return nullptr;
}

const MessageMap& CCmdTarget::GetThisMessageMap() {
    static const MessageMap map{nullptr, {}};
    return map;
}

const MessageMap& CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) {
    const MessageMapEntry* entry = GetMessageMap().Find(WM_COMMAND, code, id);
    if (!entry) return FALSE;
    entry->handler(*this, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)), 0);
    return TRUE;
}
