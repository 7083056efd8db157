#include "app/dialogs.h"

#include "app/console.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <ostream>

namespace {

// Reads the weight that starts at text[i].
int ParseWeight(const std::string& text, std::size_t i) {
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's limit; once there, stay there.
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude >= limit) {
            magnitude = limit;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

// Writes `text`, `number` in decimal and a colon, the bytes that `out << text
// << number << ":"` writes with the stream's default format, as one write:
// the prompt is written once per vertex and edge typed.
void WritePrompt(std::ostream& out, const char* text, int number) {
    char line[64];
    const std::size_t textLength = std::strlen(text);
    std::memcpy(line, text, textLength);
    char* end = std::to_chars(line + textLength, line + sizeof(line) - 1, number).ptr;
    *end++ = ':';
    const std::streamsize length = end - line;
    // What write does besides handing the bytes to the buffer matters only
    // for a stream that has failed, flushes after every output or is tied;
    // the program's output is none of these.
    if (out.good() && out.tie() == nullptr && !(out.flags() & std::ios_base::unitbuf)) {
        if (out.rdbuf()->sputn(line, length) != length) {
            out.setstate(std::ios_base::badbit);
        }
    } else {
        out.write(line, length);
    }
}

// Both dialogs have the same texts and steps; only the graph differs.
template <class Graph> int InputGraph(Console& console, Graph& graph) {
    graph.Clear();
    std::ostream& out = console.Out();
    out << "Please input the Vertexs,Input # as finished" << std::endl;
    int vertex_count = 0;
    for (;;) {
        WritePrompt(out, "Vertex #", vertex_count);
        char name = console.ReadCharacter();
        if (name == '#') {
            break;
        }
        if (graph.InsertVertex(name) == 1) {
            ++vertex_count;
        } else {
            out << "Vertex:" << name << " exist,input another one" << std::endl;
        }
    }
    if (vertex_count == 0) {
        out << "No Vertex input,exit" << std::endl;
        return 0;
    }

    out << "Please input the Edges,Input # as finished" << std::endl;
    out << "Examples" << std::endl;
    out << "A,B,1<Enter>" << std::endl;
    out << "B,C,2<Enter>" << std::endl;
    out << "#<Enter>" << std::endl;
    int edge_count = 0;
    for (;;) {
        WritePrompt(out, "Edge #", edge_count);
        std::string word = console.ReadWord();
        if (word[0] == '#') {
            return 1;
        }
        EdgeWord edge;
        if (!ParseEdgeWord(word, edge)) {
            out << "Illegal Format,Re-input" << std::endl;
            continue;
        }
        switch (graph.InsertEdge(edge.first, edge.second, edge.weight)) {
        case 1:
            ++edge_count;
            break;
        case 2:
            out << "Edge already exists,Re-input" << std::endl;
            break;
        default:
            out << "Illegal Edge,Re-input" << std::endl;
            break;
        }
    }
}

} // namespace

bool ParseEdgeWord(const std::string& word, EdgeWord& edge) {
    if (word.size() < 5 || word[1] != ',' || word[3] != ',') {
        return false;
    }
    edge.first = word[0];
    edge.second = word[2];
    edge.weight = ParseWeight(word, 4);
    return true;
}

int InputUndirectedGraph(Console& console, UndirectedGraph& graph) {
    return InputGraph(console, graph);
}

int InputDirectedGraph(Console& console, DirectedGraph& graph) {
    return InputGraph(console, graph);
}
