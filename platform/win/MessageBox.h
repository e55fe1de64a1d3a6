#pragma once
// Message boxes: one function for the whole program. It may be called from
// any thread (the box always shows on the user-interface thread, and the
// caller waits for the answer). What shows the box is a responder: the
// Qt responder by default; tests install a scripted one.
#include "platform/win/WinMessages.h"

#include <map>
#include <string>

// Buttons.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_TYPEMASK = 0x0000000F;
// Icons.
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x000000F0;
// Default button.
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_DEFMASK = 0x00000F00;
// Modality and placement (accepted; every box is modal to the application here).
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;
constexpr UINT MB_SETFOREGROUND = 0x00010000;
constexpr UINT MB_TOPMOST = 0x00040000;

// Everything a responder needs to show one box.
struct MessageBoxRequest {
    HWND owner = nullptr;
    std::string text; // bytes in the program's code page; "\n" breaks lines
    std::string caption;
    UINT style = MB_OK;
    // Button captions to use instead of the standard ones, by answer id
    // (IDOK, IDCANCEL, IDYES, IDNO, ...), for boxes in the display language.
    std::map<int, std::string> buttonCaptions;
};

// Shows message boxes and returns the button pressed; runs on the user-interface thread.
class MessageBoxResponder {
public:
    virtual ~MessageBoxResponder() = default;
    virtual int Show(const MessageBoxRequest& request) = 0;
};

// Shows the box and returns IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY or IDIGNORE.
int MessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style);
int MessageBox(const MessageBoxRequest& request);
// A box whose caption is the application's title: the one set, else string
// resource 57344, else the executable's base name.
int AfxMessageBox(const std::string& text, UINT style = MB_OK);
void SetAfxMessageBoxCaption(const std::string& caption);
// Installs a responder (nullptr restores the Qt responder).
void SetMessageBoxResponder(MessageBoxResponder* responder);
// The standard caption of an answer's button ("OK", "Cancel", "&Yes", ...).
std::string DefaultButtonCaption(int answer);
