#include "app/dot_picture.h"

#include <cstdio>
#include <ostream>

namespace {

// A node's identifier: the name's byte value, so any name gives a valid one.
std::string NodeId(char name) {
    char id[8];
    std::snprintf(id, sizeof id, "v%02x", static_cast<unsigned>(static_cast<unsigned char>(name)));
    return id;
}

// `text` escaped for a Graphviz string: a backslash and a double quote get a
// backslash, so the text is shown as it stands.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == '"') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

std::string Quoted(const std::string& text) {
    return '"' + Escaped(text) + '"';
}

} // namespace

std::string ShownName(char name) {
    const unsigned char byte = static_cast<unsigned char>(name);
    if (byte >= 0x21 && byte <= 0x7e) {
        return std::string(1, name);
    }
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(byte));
    return escape;
}

void WriteDot(std::ostream& out, const DotPicture& picture) {
    const char* const link = picture.directed ? " -> " : " -- ";
    out << (picture.directed ? "digraph" : "graph") << " quorin {\n";
    out << "  label=" << Quoted(picture.title) << ";\n";
    out << "  labelloc=t;\n";
    out << "  node [shape=circle, fontname=\"monospace\"];\n";
    out << "  edge [fontname=\"monospace\"];\n";
    for (const DotPicture::Node& node : picture.nodes) {
        // The note goes on a line of its own: \n is Graphviz's line break.
        std::string label = Escaped(ShownName(node.name));
        if (!node.note.empty()) {
            label += "\\n" + Escaped(node.note);
        }
        out << "  " << NodeId(node.name) << " [label=\"" << label << "\"];\n";
    }
    for (std::size_t i = 0; i < picture.clusters.size(); ++i) {
        const DotPicture::Cluster& cluster = picture.clusters[i];
        out << "  subgraph cluster_" << i + 1 << " {\n";
        out << "    label=" << Quoted(cluster.label) << ";\n";
        for (char name : cluster.names) {
            out << "    " << NodeId(name) << ";\n";
        }
        out << "  }\n";
    }
    for (const DotPicture::Edge& edge : picture.edges) {
        out << "  " << NodeId(edge.first) << link << NodeId(edge.second)
            << " [label=" << Quoted(std::to_string(edge.weight))
            << ", style=" << (edge.in_result ? "bold" : "dashed") << "];\n";
    }
    out << "}\n";
}
