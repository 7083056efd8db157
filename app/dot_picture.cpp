#include "app/dot_picture.h"

#include <cstdio>
#include <ostream>

namespace {

// The colours come from Okabe and Ito's palette, which readers with any
// common colour-vision deficiency tell apart; the grey is neutral, dark
// enough on white to read (4.5:1). No mark differs from another in colour
// alone: the result is also thick and solid, the rest thin and dashed, marked
// vertices have a double outline, unreached ones a dashed one.
constexpr const char* kResultColour = "#0072B2";  // blue
constexpr const char* kOtherColour = "#767676";   // grey
constexpr const char* kMarkColour = "#D55E00";    // vermillion
constexpr const char* kClusterColour = "#009E73"; // bluish green
constexpr const char* kClusterFill = "#E6F5F1";   // the same green, a tenth of it on white
constexpr const char* kResultWidth = "4";
constexpr const char* kOtherWidth = "1.5";
constexpr const char* kMarkWidth = "2.5";

// Routing edges around the vertices takes Graphviz time that grows much
// faster than the graph: half a second for 30 vertices and 60 edges, three
// seconds for 50 and 100, minutes for a ring of 249. Up to this many vertices
// and edges together the edges are routed, beyond it drawn straight.
constexpr std::size_t kMostRouted = 100;

// Lines of the caption's facts are wrapped at commas beyond this many
// characters, so that a long list does not widen the picture.
constexpr std::size_t kCaptionWidth = 44;

// A node's identifier: the name's byte value, so any name gives a valid one.
std::string NodeId(char name) {
    char id[8];
    std::snprintf(id, sizeof id, "v%02x", static_cast<unsigned>(static_cast<unsigned char>(name)));
    return id;
}

// `text` escaped for a Graphviz label string: a backslash and a double quote
// get a backslash, so the text is shown as it stands.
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

// `text` as a quoted graph name. Graphviz takes a name as it stands but for
// \" (a double quote), so only quotes are escaped; a backslash is doubled
// only where it would otherwise escape a quote or the closing quote.
std::string QuotedName(const std::string& text) {
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted += "\\\"";
        } else if (text[i] == '\\' && (i + 1 == text.size() || text[i + 1] == '"')) {
            quoted += "\\\\";
        } else {
            quoted += text[i];
        }
    }
    return quoted + '"';
}

// `text` as the text of an HTML-like label.
std::string Html(const std::string& text) {
    std::string html;
    for (char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// `fact` broken after its commas into lines of at most kCaptionWidth
// characters where it can be (a single longer piece stands alone), joined by
// HTML line breaks.
std::string WrappedHtml(const std::string& fact) {
    std::string lines;
    std::string line; // ends with ", " but for the fact's last piece
    std::size_t from = 0;
    while (from < fact.size()) {
        const std::size_t comma = fact.find(", ", from);
        const std::size_t to = comma == std::string::npos ? fact.size() : comma + 2;
        const std::size_t shown = line.size() + (to - from) - (to < fact.size() ? 1 : 0);
        if (!line.empty() && shown > kCaptionWidth) {
            lines += Html(line.substr(0, line.size() - 1)) + "<BR/>"; // without the blank
            line.clear();
        }
        line += fact.substr(from, to - from);
        from = to;
    }
    return lines + Html(line);
}

// A line as an edge of the picture is drawn: the lower border of the upper
// of two cells, so that it stands level with the middle of the words beside.
std::string LineSample(const std::string& border) {
    return "<TD><TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\"><TR><TD WIDTH=\"40\" "
           "HEIGHT=\"10\" FIXEDSIZE=\"TRUE\" SIDES=\"B\" " +
           border +
           "></TD></TR><TR><TD WIDTH=\"40\" HEIGHT=\"10\" "
           "FIXEDSIZE=\"TRUE\"></TD></TR></TABLE></TD>";
}

// An outline as a vertex or a cluster of the picture is drawn, `inside` in it.
std::string BoxSample(const std::string& attributes, const std::string& inside) {
    return "<TD><TABLE CELLBORDER=\"0\" CELLSPACING=\"2\" CELLPADDING=\"0\" FIXEDSIZE=\"TRUE\" " +
           attributes + "><TR>" + inside + "</TR></TABLE></TD>";
}

std::string LegendSample(DotPicture::Key::Sample sample) {
    const std::string mark_colour = std::string("COLOR=\"") + kMarkColour + "\"";
    switch (sample) {
    case DotPicture::Key::kResultEdge:
        return LineSample(std::string("BORDER=\"") + kResultWidth + "\" COLOR=\"" + kResultColour +
                          "\"");
    case DotPicture::Key::kOtherEdge:
        return LineSample(std::string("BORDER=\"2\" STYLE=\"dashed\" COLOR=\"") + kOtherColour +
                          "\"");
    case DotPicture::Key::kMarkedVertex:
        return BoxSample("WIDTH=\"26\" HEIGHT=\"26\" BORDER=\"2\" STYLE=\"rounded\" " + mark_colour,
                         "<TD WIDTH=\"16\" HEIGHT=\"16\" FIXEDSIZE=\"TRUE\" BORDER=\"2\" "
                         "STYLE=\"rounded\" " +
                             mark_colour + "></TD>");
    case DotPicture::Key::kUnreachedVertex:
        return BoxSample(std::string("WIDTH=\"26\" HEIGHT=\"26\" BORDER=\"2\" "
                                     "STYLE=\"rounded,dashed\" COLOR=\"") +
                             kOtherColour + "\"",
                         "<TD></TD>");
    case DotPicture::Key::kCluster:
        return BoxSample(std::string("WIDTH=\"40\" HEIGHT=\"24\" BORDER=\"2\" STYLE=\"rounded\" "
                                     "COLOR=\"") +
                             kClusterColour + "\" BGCOLOR=\"" + kClusterFill + "\"",
                         "<TD></TD>");
    case DotPicture::Key::kWords:
        break;
    }
    return "";
}

// The legend as a table: two samples with their meanings a row, apart by a
// blank cell; a meaning without a sample on a row of its own.
std::string LegendHtml(const std::vector<DotPicture::Key>& legend) {
    std::string rows;
    std::string row;
    int in_row = 0;
    const auto end_row = [&] {
        if (in_row > 0) {
            rows += "<TR>" + row + "</TR>";
        }
        row.clear();
        in_row = 0;
    };
    for (const DotPicture::Key& key : legend) {
        const std::string meaning = "<FONT POINT-SIZE=\"12\">" + Html(key.meaning) + "</FONT></TD>";
        if (key.sample == DotPicture::Key::kWords) {
            end_row();
            rows += "<TR><TD COLSPAN=\"5\" ALIGN=\"LEFT\">" + meaning + "</TR>";
            continue;
        }
        if (in_row == 1) {
            row += "<TD WIDTH=\"16\"></TD>";
        }
        row += LegendSample(key.sample) + "<TD ALIGN=\"LEFT\">" + meaning;
        if (++in_row == 2) {
            end_row();
        }
    }
    end_row();
    return "<TABLE BORDER=\"0\" CELLSPACING=\"2\" CELLPADDING=\"2\">" + rows + "</TABLE>";
}

// The graph's label: the heading, each fact on its lines, the legend.
std::string CaptionHtml(const DotPicture& picture) {
    std::string rows =
        "<TR><TD><FONT POINT-SIZE=\"16\"><B>" + Html(picture.heading) + "</B></FONT></TD></TR>";
    for (const std::string& fact : picture.facts) {
        rows += "<TR><TD>" + WrappedHtml(fact) + "</TD></TR>";
    }
    if (!picture.legend.empty()) {
        rows += "<TR><TD>" + LegendHtml(picture.legend) + "</TD></TR>";
    }
    return "<TABLE BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"3\">" + rows + "</TABLE>";
}

std::string NodeAttributes(const DotPicture::Node& node) {
    // The note goes on a line of its own: \n is Graphviz's line break.
    std::string label = Escaped(ShownName(node.name));
    if (!node.note.empty()) {
        label += "\\n" + Escaped(node.note);
    }
    std::string attributes = "label=\"" + label + "\"";
    if (node.marked) {
        attributes += std::string(", shape=doublecircle, color=\"") + kMarkColour +
                      "\", penwidth=" + kMarkWidth;
    }
    if (node.unreached) {
        attributes += std::string(", style=\"dashed,filled\", color=\"") + kOtherColour + "\"";
    }
    return attributes;
}

std::string EdgeAttributes(const DotPicture& picture, const DotPicture::Edge& edge) {
    std::string attributes;
    const auto add = [&attributes](const std::string& attribute) {
        attributes += (attributes.empty() ? "" : ", ") + attribute;
    };
    if (picture.weighted) {
        add("label=" + Quoted(std::to_string(edge.weight)));
    }
    if (edge.in_result) {
        add(std::string("color=\"") + kResultColour + "\", style=solid, penwidth=" + kResultWidth);
    } else if (picture.forest) {
        add("constraint=false");
    }
    if (edge.arrow) {
        add("dir=forward");
    }
    return attributes.empty() ? "" : " [" + attributes + "]";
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

std::string Sentence(const DotPicture& picture) {
    std::string sentence = picture.heading;
    for (std::size_t i = 0; i < picture.facts.size(); ++i) {
        sentence += (i == 0 ? ": " : "; ") + picture.facts[i];
    }
    return sentence;
}

void WriteDot(std::ostream& out, const DotPicture& picture) {
    const char* const link = picture.directed ? " -> " : " -- ";
    out << (picture.directed ? "digraph " : "graph ") << QuotedName(Sentence(picture)) << " {\n";
    if (picture.directed) {
        out << "  layout=dot;\n";
    } else {
        // No rank order: neato places the vertices so that each edge is
        // about 1.5 inches long (room for its weight) and scales the picture
        // up where vertices would still overlap. Edges are routed around the
        // vertices where that is quick; beyond kMostRouted they are straight.
        out << "  layout=neato;\n";
        out << "  overlap=scale;\n";
        if (picture.nodes.size() + picture.edges.size() <= kMostRouted) {
            out << "  splines=true;\n";
        }
        // Parts of the graph that no edge joins stand well apart.
        out << "  pack=32;\n";
    }
    out << "  labelloc=t;\n";
    // Courier: Graphviz in the browser knows its letters' widths (not those of
    // a generic family), and the SVG asks for "Courier,monospace".
    out << "  fontname=\"Courier\";\n";
    out << "  label=<" << CaptionHtml(picture) << ">;\n";
    // Filled white, so that a vertex stands out on a cluster's tint.
    out << "  node [shape=circle, style=filled, fillcolor=white, fontname=\"Courier\", "
           "penwidth="
        << kOtherWidth << "];\n";
    out << "  edge [" << (picture.directed ? "" : "len=1.5, ") << "fontname=\"Courier\", color=\""
        << kOtherColour << "\", style=dashed, penwidth=" << kOtherWidth << "];\n";
    for (const DotPicture::Node& node : picture.nodes) {
        out << "  " << NodeId(node.name) << " [" << NodeAttributes(node) << "];\n";
    }
    for (std::size_t i = 0; i < picture.clusters.size(); ++i) {
        const DotPicture::Cluster& cluster = picture.clusters[i];
        out << "  subgraph cluster_" << i + 1 << " {\n";
        out << "    label=" << Quoted(cluster.label) << ";\n";
        out << "    style=\"rounded,filled\";\n";
        out << "    color=\"" << kClusterColour << "\";\n";
        out << "    fillcolor=\"" << kClusterFill << "\";\n";
        out << "    penwidth=" << kMarkWidth << ";\n";
        for (char name : cluster.names) {
            out << "    " << NodeId(name) << ";\n";
        }
        out << "  }\n";
    }
    for (const DotPicture::Edge& edge : picture.edges) {
        out << "  " << NodeId(edge.first) << link << NodeId(edge.second)
            << EdgeAttributes(picture, edge) << ";\n";
    }
    out << "}\n";
}
