/*
 * Sets up the picture store's form; its global pointer starts null.
 */
#include "ui/unit4.h"

TForm4* Form4 = nullptr;

TForm4::TForm4()
    : Form({.name = "Form4", .caption = "Form4", .left = 200, .top = 120, .width = 459, .height = 368,
            .icons = {.systemMenu = true, .minimize = true, .maximize = true}}) {}
