// Graphviz pictures of the demonstrations' results: the graph the user typed,
// with the result's edges bold and every other edge dashed.
#ifndef QUORIN_APP_DOT_PICTURE_H
#define QUORIN_APP_DOT_PICTURE_H

#include <iosfwd>
#include <string>
#include <vector>

/// One picture: every vertex and edge of a typed graph, in the graph's
/// orders, with what the algorithm found.
struct DotPicture {
    struct Node {
        char name;
        std::string note; ///< shown under the name (a distance, a visit number), or empty
    };
    struct Edge {
        char first; ///< the end typed first (the tail of an arc)
        char second;
        int weight;
        bool in_result; ///< drawn bold; every other edge dashed
    };
    struct Cluster {
        std::string label;
        std::vector<char> names;
    };

    bool directed = false;
    std::string title;
    std::vector<Node> nodes;
    std::vector<Edge> edges;
    std::vector<Cluster> clusters; ///< boxes around groups of nodes, in order
};

/// A vertex name as a picture shows it: a printable ASCII character as
/// itself, any other byte as an escape such as \x01 or \xff.
std::string ShownName(char name);

/// Writes `picture` as a Graphviz document (UTF-8). Node identifiers are
/// built from the names' byte values, and every label is quoted and escaped,
/// so the document is valid for any name.
void WriteDot(std::ostream& out, const DotPicture& picture);

#endif
