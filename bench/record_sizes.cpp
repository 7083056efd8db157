// Prints the sizes of the graph records, for the benchmark's comparison of
// peak memory with the size of a graph's own records.
#include "graph/std_directed_graph.h"
#include "graph/std_graph.h"

#include <cstdio>

int main() {
    std::printf("StdVertex %zu\n", sizeof(StdVertex<char, int>));
    std::printf("StdEdge %zu\n", sizeof(StdEdge<char, int>));
    std::printf("StdDirtectedVertex %zu\n", sizeof(StdDirtectedVertex<char, int>));
    std::printf("StdVector %zu\n", sizeof(StdVector<char, int>));
    return 0;
}
