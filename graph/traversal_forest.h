// What the depth-first and the breadth-first traversal share: the order in
// which roots are tried, the tree numbering and the line printed per vertex.
#ifndef QUORIN_GRAPH_TRAVERSAL_FOREST_H
#define QUORIN_GRAPH_TRAVERSAL_FOREST_H

#include <ostream>

/// Writes the line of a reached vertex to \p out: "Tree:#<tree> visited
/// vertex: <name>".
template <class NameType>
void PrintVisit(std::ostream& out, unsigned int tree, const NameType& name) {
    out << "Tree:#" << tree << " visited vertex: " << name << '\n';
}

/// Clears every Flag of the vertex list starting at \p vertices, then grows a
/// forest from the first vertex named \p start: the roots are tried in the
/// order \p start, the vertices after it, then the whole list once more from
/// its head, and `grow(root, tree)` grows tree number `tree` (from 1) from
/// every root whose Flag is still 0; it must set Flag 1 on every vertex it
/// reaches. Returns the number of trees, or 0 when no vertex is named \p start
/// (then nothing is grown). Costs O(V) besides the calls of `grow`.
template <class Vertex, class NameType, class GrowTree>
int GrowForest(Vertex* vertices, const NameType& start, GrowTree grow) {
    Vertex* root = nullptr;
    for (Vertex* v = vertices; v != nullptr; v = v->Next) {
        v->Flag = 0; // 0: not reached yet, 1: reached and printed.
        if (root == nullptr && v->Data == start) {
            root = v;
        }
    }
    if (root == nullptr) {
        return 0;
    }
    unsigned int tree = 1;
    int trees = 0;
    bool wrapped = false;
    for (;;) {
        if (root->Flag == 0) {
            grow(root, tree);
            ++trees;
            ++tree;
        }
        root = root->Next;
        if (root == nullptr) {
            if (wrapped) {
                break;
            }
            wrapped = true;
            root = vertices;
        }
    }
    return trees;
}

#endif
