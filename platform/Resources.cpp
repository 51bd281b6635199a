#include "Resources.h"

const DialogTemplate* AfxFindDialogTemplate(UINT id) {
    for (const DialogTemplate& dialog : AfxGetResourceTable().dialogs)
        if (dialog.id == id) return &dialog;
    return nullptr;
}

CString AfxLoadString(UINT id) {
    for (const auto& [stringId, text] : AfxGetResourceTable().strings)
        if (stringId == id) return text;
    return {};
}
