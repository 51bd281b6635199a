// Message maps: each class that handles messages lists them in a table that
// ties a window message, or a control's notification (WM_COMMAND with the
// notification code and the control id), to one of its member functions. A
// message goes to the first entry that matches, in the class's own table and
// then in its base classes' tables; an unmatched one goes to the platform's
// default handling.
//
// A class declares
//     static const MessageMap& GetThisMessageMap();
//     const MessageMap& GetMessageMap() const override;
// and defines its table in its source file:
//     static const MessageMap map{&CDialog::GetThisMessageMap(), {
//         afx::Message(WM_PAINT, &CMyDlg::OnPaint),
//         afx::Notify(BN_CLICKED, {IDC_HELP_BUTTON}, &CMyDlg::OnHelpButton),
//     }};
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "WinDefs.h"

class CCmdTarget;

struct MessageMapEntry {
    UINT message;           // the window message; WM_COMMAND for commands and notifications
    UINT code;              // the notification code (WM_COMMAND only)
    std::vector<UINT> ids;  // the controls or commands it answers (WM_COMMAND only)
    std::function<LRESULT(CCmdTarget&, WPARAM, LPARAM)> handler;
};

class MessageMap {
public:
    MessageMap(const MessageMap* base, std::vector<MessageMapEntry> entries)
        : m_base(base), m_entries(std::move(entries)) {}

    // The entry for a window message, or for a command or notification when
    // message is WM_COMMAND; nullptr when neither this map nor a base map has one.
    const MessageMapEntry* Find(UINT message, UINT code, UINT id) const;

private:
    const MessageMap* m_base;
    std::vector<MessageMapEntry> m_entries;
};

// The root of every class that has a message map.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    static const MessageMap& GetThisMessageMap();
    virtual const MessageMap& GetMessageMap() const;

    // Runs the handler that the map gives for a command; false when none does.
    virtual BOOL OnCmdMsg(UINT id, UINT code);
};

// Builders of the table's entries, one for each handler signature in use.
namespace afx {

template <class T>
MessageMapEntry Message(UINT message, void (T::*fn)()) {
    return {message, 0, {}, [fn](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T&>(target).*fn)();
                return 0;
            }};
}

// WM_SYSCOMMAND and the like: the command id and lParam.
template <class T>
MessageMapEntry Message(UINT message, void (T::*fn)(UINT, LPARAM)) {
    return {message, 0, {}, [fn](CCmdTarget& target, WPARAM wParam, LPARAM lParam) -> LRESULT {
                (static_cast<T&>(target).*fn)(static_cast<UINT>(wParam), lParam);
                return 0;
            }};
}

// WM_QUERYDRAGICON: answers with a cursor.
template <class T>
MessageMapEntry Message(UINT message, HCURSOR (T::*fn)()) {
    return {message, 0, {}, [fn](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {
                return reinterpret_cast<LRESULT>((static_cast<T&>(target).*fn)());
            }};
}

// A control notification from any of the listed controls.
template <class T>
MessageMapEntry Notify(UINT code, std::initializer_list<UINT> ids, void (T::*fn)()) {
    return {WM_COMMAND, code, ids, [fn](CCmdTarget& target, WPARAM, LPARAM) -> LRESULT {
                (static_cast<T&>(target).*fn)();
                return 0;
            }};
}

// A command (a menu entry or a push button: both carry code 0).
template <class T>
MessageMapEntry Command(UINT id, void (T::*fn)()) {
    return Notify(0, {id}, fn);
}

}  // namespace afx
