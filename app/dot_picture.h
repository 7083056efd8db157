// Graphviz pictures of the demonstrations' results: the graph the user typed,
// the result drawn thick, solid and in colour, every other edge thin, dashed
// and grey, with a caption that says the result in words and a legend of the
// marks.
#ifndef QUORIN_APP_DOT_PICTURE_H
#define QUORIN_APP_DOT_PICTURE_H

#include <iosfwd>
#include <string>
#include <vector>

/// One picture: every vertex and edge of a typed graph with what the
/// algorithm found, and the words that say it.
struct DotPicture {
    struct Node {
        char name;
        std::string note;       ///< shown under the name (a distance, "#1"), or empty
        bool marked = false;    ///< the start vertex or a tree's root: a double circle
        bool unreached = false; ///< no path reaches it: a dashed grey outline
    };
    struct Edge {
        char first; ///< the end typed first (the tail of an arc); where an arrow starts
        char second;
        int weight;
        bool in_result;     ///< thick, solid and blue; every other edge thin, dashed and grey
        bool arrow = false; ///< an undirected edge drawn as an arrow from first to second
    };
    struct Cluster {
        std::string label;
        std::vector<char> names;
    };
    /// One line of the legend: a sample of a mark and what it means.
    struct Key {
        enum Sample {
            kResultEdge,      ///< a line as the result's edges are drawn
            kOtherEdge,       ///< a line as the other edges are drawn
            kMarkedVertex,    ///< a double outline, as the marked vertices
            kUnreachedVertex, ///< a dashed outline, as the unreached vertices
            kCluster,         ///< a box as the clusters are drawn
            kWords,           ///< no sample: the meaning stands alone on its line
        };
        Sample sample;
        std::string meaning;
    };

    bool directed = false;
    bool weighted = true; ///< edges labelled with their weights
    /// Laid out as a forest: the result's arcs rank the layout, the others
    /// are drawn without constraining it.
    bool forest = false;
    std::string heading;            ///< what is shown: "Minimum spanning tree (Kruskal)"
    std::vector<std::string> facts; ///< the result in words, one clause each
    std::vector<Node> nodes;        ///< in the order in which they are written
    std::vector<Edge> edges;
    std::vector<Cluster> clusters; ///< boxes around groups of nodes, in order
    std::vector<Key> legend;
};

/// A vertex name as a picture shows it: a printable ASCII character as
/// itself, any other byte as an escape such as \x01 or \xff.
std::string ShownName(char name);

/// The picture in one line of words, its text alternative: the heading, a
/// colon and the facts separated by semicolons. Costs O(length).
std::string Sentence(const DotPicture& picture);

/// Writes `picture` as a Graphviz document (UTF-8, one statement a line).
/// The graph's name is the sentence, which Graphviz makes the SVG's title;
/// its label shows the heading, the facts (long ones wrapped at commas) and
/// the legend. The file names its layout: `dot` for a directed graph, ranked
/// top to bottom, `neato` for an undirected one. Node identifiers are built
/// from the names' byte values and every text is quoted and escaped, so the
/// document is valid for any name. Costs O(size of the picture).
void WriteDot(std::ostream& out, const DotPicture& picture);

#endif
