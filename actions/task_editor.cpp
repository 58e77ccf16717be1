#include "actions/task_editor.h"

TForm3* Form3 = nullptr;

TForm3::TForm3()
    : Form({.name = "Form3",
            .caption = "Task editor",
            .left = 339,
            .top = 320,
            .clientWidth = 226,
            .clientHeight = 86,
            .border = tk::BorderStyle::ToolWindow}) {
    onClose = [this](tk::CloseAction& a) { FormClose(a); };
}

void TForm3::FormClose(tk::CloseAction&) { tk::application.mainForm()->setEnabled(true); }
