#pragma once
// Values of the settings file that controls of a window hold: each row
// names the key with its type and default and the control, once, and the
// window's loading, storing and restoring go over its rows in their order.

#include <string>
#include <utility>
#include <variant>

#include "core/settings.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"

// The control is named as a member of Window, so that a window's rows are
// one constant table beside its code.
template <class Window>
class StoredControl {
public:
    constexpr StoredControl(BoolSetting setting, tk::CheckBox Window::*box)
        : row_(Row<BoolSetting, tk::CheckBox>{setting, box}) {}
    constexpr StoredControl(TextSetting setting, tk::Edit Window::*edit)
        : row_(Row<TextSetting, tk::Edit>{setting, edit}) {}
    constexpr StoredControl(LanguageTextSetting setting, tk::Edit Window::*edit)
        : row_(Row<LanguageTextSetting, tk::Edit>{setting, edit}) {}
    constexpr StoredControl(TextSetting setting, tk::Label Window::*label)
        : row_(Row<TextSetting, tk::Label>{setting, label}) {}

    // The control takes the stored value, as a user's change would: a
    // check box runs its click handler.
    void load(Window& window, const TIniFile& ini) const {
        std::visit([&](const auto& row) { hold(window.*row.control, ini.Read(row.setting)); }, row_);
    }
    void store(const Window& window, const TIniFile& ini) const {
        std::visit([&](const auto& row) { ini.Write(row.setting, held(window.*row.control)); }, row_);
    }

private:
    template <class Setting, class Control>
    struct Row {
        Setting setting;
        Control Window::*control;
    };

    static void hold(tk::CheckBox& box, bool value) { box.setChecked(value); }
    static bool held(const tk::CheckBox& box) { return box.checked(); }
    static void hold(tk::Edit& edit, std::string value) { edit.setText(std::move(value)); }
    static const std::string& held(const tk::Edit& edit) { return edit.text(); }
    // A label holds its value as its caption.
    static void hold(tk::Label& label, std::string value) { label.setCaption(std::move(value)); }
    static const std::string& held(const tk::Label& label) { return label.caption(); }

    std::variant<Row<BoolSetting, tk::CheckBox>, Row<TextSetting, tk::Edit>, Row<LanguageTextSetting, tk::Edit>,
                 Row<TextSetting, tk::Label>>
        row_;
};

// In the order of the rows: an array of them, or part of one.
template <class Window, class Rows>
void LoadControls(Window& window, const Rows& rows, const TIniFile& ini) {
    for (const StoredControl<Window>& row : rows) row.load(window, ini);
}
template <class Window, class Rows>
void StoreControls(const Window& window, const Rows& rows, const TIniFile& ini) {
    for (const StoredControl<Window>& row : rows) row.store(window, ini);
}
