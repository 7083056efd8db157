#include "app/menu.h"

#include "app/console.h"
#include "app/console_platform.h"
#include "app/picture_folder.h"
#include "app/screens.h"

#include <ostream>
#include <string>

namespace {

const char kWebSite[] = "https://brenlo.example.org";
const char kBlog[] = "https://brenlo.example.org/blog";

void ShowMenu(std::ostream& out) {
    out << "Data Structure Quorin Demos\n";
    out << "Designed By Brenlo(" << kWebSite << ")\n";
    out << "----------------------------------------\n";
    out << "Please Select Demos:\n";
    out << "[1].Get Strongly Spanning Graphs(Problem 1,2)\n";
    out << "[2].KRUSKAL algorithm Demo(Problem 1,3)\n";
    out << "[3].Dijkstra algorithm Demo(Problem 1,4)\n";
    out << "[4].DFS & BFS Demo(Problem 1,4)\n";
    out << "[0].Exit\n";
    out << '\n';
}

void ShowFarewell(Console& console) {
    std::ostream& out = console.Out();
    out << "Good Bye~~~\n";
    out << "Welcome to my blog:\n";
    out << "    " << kBlog << '\n';
    try {
        console.WaitForAnyKey();
    } catch (const EndOfInput&) {
        // The program ends here either way.
    }
}

void RunMenuLoop(Console& console, const ScreenSettings& settings) {
    std::ostream& out = console.Out();
    for (;;) {
        console.ClearScreen();
        ShowMenu(console.Out());
        out << "Load Demo Num:";
        // The key stands behind the prompt; a key of several bytes (a UTF-8
        // character, an escape sequence) is shown whole.
        std::string shown;
        const char key = console.ReadKey(&shown);
        out << shown << '\n';
        if (static_cast<unsigned char>(key - '0') > 4) {
            out << "Please Input a valid Answer\n";
            // Part of answering the menu rather than a stop after a result:
            // a replay takes this key from its file, as it took the refused one.
            console.ReadKey();
            continue;
        }
        console.ClearScreen();
        // Each demonstration asks whether to show its steps: the page's
        // switch may have changed since the last one.
        ScreenSettings demonstration = settings;
        demonstration.steps = console_platform::ShowSteps(settings.steps);
        switch (key) {
        case '0':
            ShowFarewell(console);
            return;
        case '1':
            DemoStronglyConnected(console, demonstration);
            break;
        case '2':
            DemoKruskal(console, demonstration);
            break;
        case '3':
            DemoDijkstra(console, demonstration);
            break;
        default:
            DemoTraversal(console, demonstration);
            break;
        }
        if (settings.pictures != nullptr) {
            // Listed before the pause, where a reader of the folder looks.
            settings.pictures->EndDemonstration();
        }
        out << "----------------------------\n";
        out << "Demo Finished\n";
        console.Pause();
    }
}

} // namespace

int RunProgram(Console& console, const ScreenSettings& settings) {
    try {
        RunMenuLoop(console, settings);
    } catch (const EndOfInput&) {
        console.Out() << '\n' << std::flush;
    }
    return 0;
}
