#include "alarm/unit9.h"

TForm9* Form9 = nullptr;

TForm9::TForm9()
    : Form({.name = "Form9",
            .caption = "Alarm!",
            .left = 400,
            .top = 300,
            .clientWidth = 194,
            .clientHeight = 69,
            .border = tk::BorderStyle::ToolWindow}) {}
