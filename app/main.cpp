// Entry point of quorin-demos. Command-line arguments are ignored.
#include "app/console.h"
#include "app/menu.h"

int main() {
    Console console = Console::ForStandardStreams();
    return RunProgram(console);
}
