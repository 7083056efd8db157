// The program's top level: the menu loop and the farewell screen.
#ifndef QUORIN_APP_MENU_H
#define QUORIN_APP_MENU_H

#include "app/screens.h"

class Console;

/// Runs the menu until the user chooses '0', then shows the farewell screen
/// and waits for a key. Returns the exit status, 0. When standard input ends,
/// writes one line feed and returns 0 at once; at the farewell's last wait it
/// just ends the wait. Errors of the graphs and containers (ExceptionInfo)
/// pass out uncaught. The screens follow \p settings (steps, pictures),
/// except that each demonstration asks console_platform::ShowSteps whether
/// to show its steps.
int RunProgram(Console& console, const ScreenSettings& settings = ScreenSettings());

#endif
