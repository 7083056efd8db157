#include "app/menu.h"

#include "app/console.h"
#include "app/screens.h"

#include <iostream>

namespace {

const char kWebSite[] = "https://brenlo.example.org";
const char kBlog[] = "https://brenlo.example.org/blog";

void ShowMenu() {
    std::cout << "Data Structure Quorin Demos" << std::endl;
    std::cout << "Designed By Brenlo(" << kWebSite << ")" << std::endl;
    std::cout << "----------------------------------------" << std::endl;
    std::cout << "Please Select Demos:" << std::endl;
    std::cout << "[1].Get Strongly Spanning Graphs(Problem 1,2)" << std::endl;
    std::cout << "[2].KRUSKAL algorithm Demo(Problem 1,3)" << std::endl;
    std::cout << "[3].Dijkstra algorithm Demo(Problem 1,4)" << std::endl;
    std::cout << "[4].DFS & BFS Demo(Problem 1,4)" << std::endl;
    std::cout << "[0].Exit" << std::endl;
    std::cout << std::endl;
}

void ShowFarewell(Console& console) {
    std::cout << "Good Bye~~~" << std::endl;
    std::cout << "Welcome to my blog:" << std::endl;
    std::cout << "    " << kBlog << std::endl;
    try {
        console.ReadKey();
    } catch (const EndOfInput&) {
        // The program ends here either way.
    }
}

void RunMenuLoop(Console& console) {
    for (;;) {
        console.ClearScreen();
        ShowMenu();
        std::cout << "Load Demo Num:";
        const char key = console.ReadKey();
        std::cout << key << std::endl;
        if (static_cast<unsigned char>(key - '0') > 4) {
            std::cout << "Please Input a valid Answer" << std::endl;
            console.ReadKey();
            continue;
        }
        console.ClearScreen();
        switch (key) {
        case '0':
            ShowFarewell(console);
            return;
        case '1':
            DemoStronglyConnected(console);
            break;
        case '2':
            DemoKruskal(console);
            break;
        case '3':
            DemoDijkstra(console);
            break;
        default:
            DemoTraversal(console);
            break;
        }
        std::cout << "----------------------------" << std::endl;
        std::cout << "Demo Finished" << std::endl;
        console.Pause();
    }
}

} // namespace

namespace {

// Gives std::cin and std::cout other buffers for its lifetime.
class StandardStreamsOn {
public:
    StandardStreamsOn(std::istream& in, std::ostream& out)
        : old_in_(std::cin.rdbuf(in.rdbuf())), old_out_(std::cout.rdbuf(out.rdbuf())) {
        std::cin.clear();
        std::cout.clear();
    }
    ~StandardStreamsOn() {
        std::cin.rdbuf(old_in_);
        std::cout.rdbuf(old_out_);
        std::cin.clear();
        std::cout.clear();
    }
    StandardStreamsOn(const StandardStreamsOn&) = delete;
    StandardStreamsOn& operator=(const StandardStreamsOn&) = delete;

private:
    std::streambuf* old_in_;
    std::streambuf* old_out_;
};

} // namespace

int RunProgram(std::istream& in, std::ostream& out, Console& console) {
    StandardStreamsOn streams(in, out);
    return RunProgram(console);
}

int RunProgram(Console& console) {
    try {
        RunMenuLoop(console);
    } catch (const EndOfInput&) {
        std::cout << '\n' << std::flush;
    }
    return 0;
}
