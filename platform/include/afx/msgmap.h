// Message maps: a class's table of the messages it handles, searched from the most derived
// class to its bases.
//
// A map is written in a .cpp file between BEGIN_MESSAGE_MAP(Class, Base) and
// END_MESSAGE_MAP(), and declared in the class with DECLARE_MESSAGE_MAP(). Each entry
// turns into a small function that unpacks the message's arguments and calls the handler,
// so a handler of the wrong signature does not compile. A message that no map handles goes
// to the window's default procedure.
#pragma once

#include "afx/object.h"
#include "win/controls.h"
#include "win/messages.h"

#define afx_msg

class CCmdTarget;

using AfxMessageHandler = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT message; // WM_NULL ends the map
    UINT code;    // for WM_COMMAND: the notification code
    UINT id;      // for WM_COMMAND: the control or command id
    AfxMessageHandler handler;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*baseMap)();
    const AFX_MSGMAP_ENTRY* entries;
};

class CCmdTarget : public CObject {
public:
    virtual const AFX_MSGMAP* GetMessageMap() const;
    // The entry of this object's maps that handles the message, or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT message, WPARAM wParam) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
};

#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const AFX_MSGMAP* GetThisMessageMap();                                                  \
    const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const AFX_MSGMAP* theClass::GetMessageMap() const {                                            \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                              \
        using ThisClass = theClass;                                                                \
        using TheBaseClass = baseClass;                                                            \
        static const AFX_MSGMAP_ENTRY entries[] = {

#define END_MESSAGE_MAP()                                                                          \
    { WM_NULL, 0, 0, nullptr }                                                                     \
    }                                                                                              \
    ;                                                                                              \
    static_assert(sizeof(ThisClass) > 0); /* a map without entries still names its class */        \
    static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries};                     \
    return &map;                                                                                   \
    }

#define AFX_THIS(target) static_cast<ThisClass*>(target)

// WM_COMMAND with a notification code from control `id`.
#define ON_CONTROL(code, id, memberFxn)                                                            \
    {WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id),                                   \
     [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {                                                \
         (AFX_THIS(t)->*(memberFxn))();                                                            \
         return 0;                                                                                 \
     }},
// A menu command or a button click (both come with code 0).
#define ON_COMMAND(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)

// Any message, to a handler taking WPARAM and LPARAM and giving LRESULT.
#define ON_MESSAGE(message, memberFxn)                                                             \
    {static_cast<UINT>(message), 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {          \
         return (AFX_THIS(t)->*(memberFxn))(w, l);                                                 \
     }},

#define ON_WM_CONTEXTMENU()                                                                        \
    {WM_CONTEXTMENU, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {                      \
         AFX_THIS(t)->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(w)), CPoint(l));       \
         return 0;                                                                                 \
     }},
#define ON_WM_PARENTNOTIFY()                                                                       \
    {WM_PARENTNOTIFY, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {                     \
         AFX_THIS(t)->OnParentNotify(static_cast<UINT>(w), l);                                     \
         return 0;                                                                                 \
     }},
#define ON_WM_HELPINFO()                                                                           \
    {WM_HELP, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM l) -> LRESULT {                               \
         return AFX_THIS(t)->OnHelpInfo(reinterpret_cast<HELPINFO*>(l));                           \
     }},
#define ON_WM_SIZE()                                                                               \
    {WM_SIZE, 0, 0, [](CCmdTarget* t, WPARAM w, LPARAM l) -> LRESULT {                             \
         AFX_THIS(t)->OnSize(static_cast<UINT>(w), LOWORD(l), HIWORD(l));                          \
         return 0;                                                                                 \
     }},
#define ON_WM_DESTROY()                                                                            \
    {WM_DESTROY, 0, 0, [](CCmdTarget* t, WPARAM, LPARAM) -> LRESULT {                              \
         AFX_THIS(t)->OnDestroy();                                                                 \
         return 0;                                                                                 \
     }},
