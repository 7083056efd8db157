// The benchmark's floor for a piped session: a program that only reads the
// session and writes the program's prompts for it, with the system's read and
// write and nothing else. It takes the menu keys, the vertex names up to '#',
// the edge words up to a word that begins with '#', the start vertex where a
// demonstration asks for one and the key of each pause, as the program does
// when its input is piped, and writes the program's menu, titles, dialog
// texts and the "Vertex #N:" and "Edge #N:" prompts (numbering every name and
// word, as the program does when none is refused); it builds no graph and
// writes no result. Input is read and output written in 64 KiB pieces: no
// read of a file waits, so nothing needs to be shown earlier.
//
// What the program takes beyond this is the work of its graphs and
// algorithms, their results, and its own start-up.
#include <cstddef>
#include <cstring>
#include <unistd.h>

namespace {

constexpr std::size_t kPiece = 64 * 1024;

class Input {
public:
    // The next byte, or -1 at the end of input.
    int Next() {
        if (at_ == end_) {
            const ssize_t n = read(STDIN_FILENO, buffer_, sizeof buffer_);
            if (n <= 0) {
                return -1;
            }
            at_ = 0;
            end_ = static_cast<std::size_t>(n);
        }
        return static_cast<unsigned char>(buffer_[at_++]);
    }

    // The next byte that is not white space, or -1.
    int NextNonBlank() {
        int c;
        do {
            c = Next();
        } while (c == ' ' || (c >= '\t' && c <= '\r'));
        return c;
    }

    // Skips one word; answers its first byte, or -1 at the end of input.
    int SkipWord() {
        const int first = NextNonBlank();
        int c = first;
        while (c >= 0 && c != ' ' && (c < '\t' || c > '\r')) {
            c = Next();
        }
        return first;
    }

private:
    char buffer_[kPiece];
    std::size_t at_ = 0;
    std::size_t end_ = 0;
};

class Output {
public:
    void Text(const char* text) { Bytes(text, std::strlen(text)); }

    void Byte(char c) { Bytes(&c, 1); }

    // text, then n in decimal, then ':'.
    void Prompt(const char* text, int n) {
        char digits[16];
        int length = 0;
        do {
            digits[length++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n != 0);
        Text(text);
        while (length > 0) {
            Byte(digits[--length]);
        }
        Byte(':');
    }

    void Flush() {
        std::size_t done = 0;
        while (done < used_) {
            const ssize_t n = write(STDOUT_FILENO, buffer_ + done, used_ - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        used_ = 0;
    }

private:
    void Bytes(const char* bytes, std::size_t size) {
        if (used_ + size > sizeof buffer_) {
            Flush();
        }
        std::memcpy(buffer_ + used_, bytes, size);
        used_ += size;
    }

    char buffer_[kPiece];
    std::size_t used_ = 0;
};

const char kMenu[] = "Data Structure Quorin Demos\n"
                     "Designed By Brenlo(https://brenlo.example.org)\n"
                     "----------------------------------------\n"
                     "Please Select Demos:\n"
                     "[1].Get Strongly Spanning Graphs(Problem 1,2)\n"
                     "[2].KRUSKAL algorithm Demo(Problem 1,3)\n"
                     "[3].Dijkstra algorithm Demo(Problem 1,4)\n"
                     "[4].DFS & BFS Demo(Problem 1,4)\n"
                     "[0].Exit\n\n"
                     "Load Demo Num:";
const char kRule[] = "========================================\n";
const char* const kTitles[] = {
    "Quorin Get Strongly Spanning Graphs(Problem 1,2)\n",
    "Quorin KRUSKAL algorithm Demo(Problem 1,3)\n",
    "Quorin Dijkstra algorithm Demo(Problem 1,4)\n",
    "Quorin DFS & BFS Demo(Problem 1,4)\n",
};
const char* const kAskGraph[] = {
    "Please Input a Directed Graph First:\n",
    "Please Input a Undirected Graph First:\n",
    "Please Input a Undirected Graph First:\n",
    "",
};

Input input;
Output output;

// The dialog of demonstration `key` ('1' to '4'); false when input ended.
bool Demonstration(int key) {
    const int k = key - '1';
    output.Text(kRule);
    output.Text(kTitles[k]);
    output.Text(kRule);
    output.Text(kAskGraph[k]);
    output.Text("Please input the Vertexs,Input # as finished\n");
    int count = 0;
    for (;;) {
        output.Prompt("Vertex #", count);
        const int c = input.NextNonBlank();
        if (c < 0) {
            return false;
        }
        if (c == '#') {
            break;
        }
        ++count;
    }
    output.Text("Please input the Edges,Input # as finished\n"
                "Examples\nA,B,1<Enter>\nB,C,2<Enter>\n#<Enter>\n");
    count = 0;
    for (;;) {
        output.Prompt("Edge #", count);
        const int first = input.SkipWord();
        if (first < 0) {
            return false;
        }
        if (first == '#') {
            break;
        }
        ++count;
    }
    if (key == '3' || key == '4') {
        output.Text("Please input the Start Vertex:");
        if (input.NextNonBlank() < 0) {
            return false;
        }
    }
    output.Text("----------------------------\nDemo Finished\n"
                "Press any key to continue . . . ");
    if (input.NextNonBlank() < 0) {
        return false;
    }
    output.Byte('\n');
    return true;
}

} // namespace

int main() {
    for (;;) {
        output.Text(kMenu);
        const int key = input.NextNonBlank();
        if (key < 0) {
            break;
        }
        output.Byte(static_cast<char>(key));
        output.Byte('\n');
        if (key == '0') {
            output.Text("Good Bye~~~\nWelcome to my blog:\n    https://brenlo.example.org/blog\n");
            input.NextNonBlank();
            break;
        }
        if (key < '1' || key > '4' || !Demonstration(key)) {
            break;
        }
    }
    output.Flush();
    return 0;
}
