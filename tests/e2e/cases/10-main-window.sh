# The main window: it appears, fades in, has its designed size, and its "x"
# button ends the program, which saves the window position on the way out.

main_window() {
  preferences_chosen
  start_program
  require "main window \"$E2E_MAIN\" shows" wait_window "$E2E_MAIN"
  check "it fades in to the default opacity 233" wait_state "$E2E_MAIN" alpha 233 10
  check "it takes input" wait_state "$E2E_MAIN" enabled 1 5
  expect_output "client area 171 x 94" "171,94" client_size "$E2E_MAIN"
  expect_output "default place left 249, top 246" "249,246" window_place "$E2E_MAIN"
  screenshot main "$E2E_MAIN"
  click_at "$E2E_MAIN" 156 9   # "x": 148, 1, 17 x 17
  require "the \"x\" button ends the program" wait_program_exit 15
  expect_ini View/Top1 246
  expect_ini View/Left1 249
}
e2e_case main_window "main window appears; its x button ends the program"
