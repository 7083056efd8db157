#include "app/dialogs.h"

#include "app/console.h"
#include "app/stream_areas.h"

#include <cassert>
#include <charconv>
#include <climits>
#include <cstring>
#include <ostream>

namespace {

// A prompt: a text, a number in decimal and a colon, the bytes that `out <<
// text << number << ":"` writes with the stream's default format. It is
// written once per vertex and edge typed, so the line is kept, its number
// counted up in place when it grows by one (as it does after each edge
// taken) and written anew only on other changes, and it goes to the stream
// buffer in one call instead of through three formatted insertions.
class Prompt {
public:
    explicit Prompt(const char* text) : textLength_(std::strlen(text)) {
        assert(textLength_ + sizeof("-2147483648:") <= sizeof(line_));
        std::memcpy(line_, text, textLength_);
        Set(0);
    }

    void Write(std::ostream& out, int number) {
        if (number_ >= 0 && number > number_ && number - number_ == 1) {
            CountUp();
        } else if (number != number_) {
            Set(number);
        }
        const std::streamsize length = end_ - line_;
        // What write does besides handing the bytes to the buffer matters
        // only for a stream that has failed, flushes after every output or is
        // tied; the program's output is none of these.
        if (!out.good() || out.tie() != nullptr || (out.flags() & std::ios_base::unitbuf)) {
            out.write(line_, length);
            return;
        }
        // Where the buffer has room for the whole array, the array is copied
        // in one fixed-size move and only the line's length counted as
        // written: the bytes after it lie in the buffer's free room, which
        // what is written next overwrites.
        std::streambuf& buffer = *out.rdbuf();
        char* const room = StreamAreas::WriteNext(buffer);
        if (room != nullptr &&
            StreamAreas::WriteEnd(buffer) - room >= static_cast<std::ptrdiff_t>(sizeof(line_))) {
            std::memcpy(room, line_, sizeof(line_));
            StreamAreas::WriteSkip(buffer, length);
        } else if (buffer.sputn(line_, length) != length) {
            out.setstate(std::ios_base::badbit);
        }
    }

private:
    void Set(int number) {
        end_ = std::to_chars(line_ + textLength_, line_ + sizeof(line_) - 1, number).ptr;
        *end_++ = ':';
        number_ = number;
    }

    // Adds one to the non-negative number in the line: the nines at its end
    // turn to zeros and the digit before them goes up; nothing but nines
    // gains a digit.
    void CountUp() {
        char* digit = end_ - 2;
        while (digit >= line_ + textLength_ && *digit == '9') {
            *digit-- = '0';
        }
        if (digit >= line_ + textLength_) {
            ++*digit;
            ++number_;
        } else {
            Set(number_ + 1);
        }
    }

    char line_[32]; // A text of up to 19 bytes, an int in decimal and ':'.
    std::size_t textLength_;
    char* end_ = line_;
    int number_ = 0;
};

// Both dialogs have the same texts and steps; only the graph differs.
template <class Graph> int InputGraph(Console& console, Graph& graph) {
    graph.Clear();
    std::ostream& out = console.Out();
    out << "Please input the Vertexs,Input # as finished\n";
    int vertex_count = 0;
    Prompt vertexPrompt("Vertex #");
    for (;;) {
        vertexPrompt.Write(out, vertex_count);
        char name = console.ReadCharacter();
        if (name == '#') {
            break;
        }
        if (graph.InsertVertex(name) == 1) {
            ++vertex_count;
        } else {
            out << "Vertex:" << name << " exist,input another one\n";
        }
    }
    if (vertex_count == 0) {
        out << "No Vertex input,exit\n";
        return 0;
    }

    out << "Please input the Edges,Input # as finished\n";
    out << "Examples\n";
    out << "A,B,1<Enter>\n";
    out << "B,C,2<Enter>\n";
    out << "#<Enter>\n";
    int edge_count = 0;
    Prompt edgePrompt("Edge #");
    for (;;) {
        edgePrompt.Write(out, edge_count);
        EdgeWordReader word;
        console.ReadWord(word);
        if (word.First() == '#') {
            return 1;
        }
        EdgeWord edge;
        if (!word.Parsed(edge)) {
            out << "Illegal Format,Re-input\n";
            continue;
        }
        switch (graph.InsertEdge(edge.first, edge.second, edge.weight)) {
        case 1:
            ++edge_count;
            break;
        case 2:
            out << "Edge already exists,Re-input\n";
            break;
        default:
            out << "Illegal Edge,Re-input\n";
            break;
        }
    }
}

} // namespace

bool ParseEdgeWord(const std::string& word, EdgeWord& edge) {
    EdgeWordReader reader;
    reader.Scan<false>(word.data(), word.size());
    return reader.Parsed(edge);
}

std::size_t EdgeWordReader::Take(const char* bytes, std::size_t count) {
    return Scan<true>(bytes, count);
}

template <bool kStopAtWhiteSpace>
std::size_t EdgeWordReader::Scan(const char* bytes, std::size_t count) {
    const auto ends = [](const char* p) { return kStopAtWhiteSpace && IsWhiteSpace(*p); };
    const char* p = bytes;
    const char* const end = bytes + count;
    // The two names and the commas after them; nearly always a word comes
    // whole, in one piece.
    if (length_ == 0 && count > sizeof(head_) && !ends(p) && !ends(p + 1) && !ends(p + 2) &&
        !ends(p + 3)) {
        std::memcpy(head_, p, sizeof(head_));
        length_ = sizeof(head_);
        p += sizeof(head_);
    }
    for (; length_ < sizeof(head_); ++p) {
        if (p == end || ends(p)) {
            return static_cast<std::size_t>(p - bytes);
        }
        head_[length_++] = *p;
    }
    // The weight starts at the fifth byte with an optional sign. It is
    // accumulated towards the sign's limit and, once there, stays there.
    if (length_ == sizeof(head_)) {
        if (p == end || ends(p)) {
            return static_cast<std::size_t>(p - bytes);
        }
        length_ = sizeof(head_) + 1;
        if (*p == '+' || *p == '-') {
            negative_ = *p == '-';
            ++p;
        }
        limit_ = negative_ ? -static_cast<long long>(INT_MIN) : INT_MAX;
    }
    if (!weightEnded_) {
        long long magnitude = magnitude_;
        for (; p < end; ++p) {
            const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (digit > 9) {
                weightEnded_ = true;
                break;
            }
            magnitude = magnitude * 10 + digit;
            if (magnitude >= limit_) {
                magnitude = limit_;
            }
        }
        magnitude_ = magnitude;
    }
    // The rest of the word after its weight.
    while (p < end && !ends(p)) {
        ++p;
    }
    return static_cast<std::size_t>(p - bytes);
}

bool EdgeWordReader::Parsed(EdgeWord& edge) const {
    if (length_ < 5 || head_[1] != ',' || head_[3] != ',') {
        return false;
    }
    edge.first = head_[0];
    edge.second = head_[2];
    edge.weight = static_cast<int>(negative_ ? -magnitude_ : magnitude_);
    return true;
}

int InputUndirectedGraph(Console& console, UndirectedGraph& graph) {
    return InputGraph(console, graph);
}

int InputDirectedGraph(Console& console, DirectedGraph& graph) {
    return InputGraph(console, graph);
}
