#pragma once
// What the user does, applied to the controls' state before any handler runs.
// The Win32 backend calls these from its window procedures; headless tests
// call them as a person would act. Each entry point ignores a control that
// is hidden or disabled (itself, a parent or its form) and reports errors of
// the handlers through the application's error report.

#include <string>

#include "toolkit/application.h"

namespace tk {

struct input {
    static void click(Control& c);  // buttons, labels, check and radio boxes, list boxes
    static void contextClick(Control& c, int screenX, int screenY);
    static void type(Edit& e, const std::string& text);     // replaces the text
    // Replaces the text; the list's selection becomes what the system made
    // of the typing: none (-1) while the list is closed.
    static void type(ComboBox& c, const std::string& text, int selection = -1);
    static void select(ComboBox& c, int index);
    static void leave(ComboBox& c);  // the focus moves elsewhere
    static void select(ListBox& l, int index);
    static void drag(TrackBar& t, int position);
    static void pick(DateTimePicker& d, double value);
    static void selectPage(PageControl& p, TabSheet& page);
    static void chooseMenuItem(MenuItem& item);
    static void closeBox(Form& f);  // the close box, Alt+F4 or the system menu
    // WM_CLOSE from anywhere (the task manager, an uninstaller): closes the
    // form whether it is shown or not.
    static void closeRequest(Form& f);
    // The session ends (WM_ENDSESSION): closes the main form, once.
    static void sessionEnds(Form& mainForm);
    static void activated(Form& f);
    static void hotKey(Form& f, int id);
    static void powerBroadcast(Form& f, unsigned event);
    static void timeChange(Form& f);
    // A stop request from another copy: whether something was waiting.
    static bool stopRequest(Form& f);
    static void timer(Timer& t);
    static void trayClick(TrayIcon& t);
    static void trayContextMenu(TrayIcon& t, int x, int y);
    static void moved(Form& f, int left, int top);
    // Enter and Escape on a form: click its key buttons, if it has them.
    static void enterKey(Form& f);
    static void escapeKey(Form& f);
};

}  // namespace tk
