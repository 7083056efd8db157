#include "app/screens.h"

#include "app/app_graphs.h"
#include "app/console.h"
#include "app/dialogs.h"

#include <iostream>

namespace {

void ShowTitleBlock(Console& console, const char* title) {
    console.ClearScreen();
    std::cout << "========================================" << std::endl;
    std::cout << title << std::endl;
    std::cout << "========================================" << std::endl;
}

// Asks until the user names a vertex of `graph`; returns its name.
template <class Graph> char AskStartVertex(Graph& graph) {
    for (;;) {
        std::cout << "Please input the Start Vertex:";
        char start = ReadCharacter();
        if (graph.FindVertex(start) != nullptr) {
            return start;
        }
        std::cout << start << "do not exist" << std::endl;
    }
}

} // namespace

void DemoStronglyConnected(Console& console) {
    DirectedGraph graph;
    ShowTitleBlock(console, "Quorin Get Strongly Spanning Graphs(Problem 1,2)");
    std::cout << "Please Input a Directed Graph First:" << std::endl;
    if (InputDirectedGraph(graph) == 0) {
        return;
    }
    const int total = graph.GetStronglyConnectedGraphs();
    std::cout << "----------------------------------\n"
              << "Total:" << total << std::endl;
}

void DemoKruskal(Console& console) {
    UndirectedGraph graph;
    UndirectedGraph tree;
    ShowTitleBlock(console, "Quorin KRUSKAL algorithm Demo(Problem 1,3)");
    std::cout << "Please Input a Undirected Graph First:" << std::endl;
    if (InputUndirectedGraph(graph) == 0) {
        return;
    }
    std::cout << "Build MST..." << std::endl;
    graph.GetMiniSpanningTree(tree);
}

void DemoDijkstra(Console& console) {
    UndirectedGraph graph;
    UndirectedGraph distances;
    DirectedGraph path_tree;
    ShowTitleBlock(console, "Quorin Dijkstra algorithm Demo(Problem 1,4)");
    std::cout << "Please Input a Undirected Graph First:" << std::endl;
    if (InputUndirectedGraph(graph) == 0) {
        return;
    }
    const char start = AskStartVertex(graph);
    std::cout << "Building mini path.." << std::endl;
    graph.GetMiniPathTree(start, distances, path_tree);

    for (auto* target = graph.Vertices; target != nullptr; target = target->Next) {
        if (target->Data == start) {
            continue;
        }
        auto* from = distances.FindVertex(start);
        auto* to = distances.FindVertex(target->Data);
        auto* edge = from != nullptr && to != nullptr ? distances.GetEdge(from, to) : nullptr;
        if (edge != nullptr) {
            std::cout << start << "To" << target->Data << " costs" << edge->Weight << std::endl;
        } else {
            std::cout << "There is no path between " << start << " and " << target->Data
                      << std::endl;
        }
    }
}

void DemoTraversal(Console& console) {
    DirectedGraph graph;
    ShowTitleBlock(console, "Quorin DFS & BFS Demo(Problem 1,4)");
    if (InputDirectedGraph(graph) == 0) {
        return;
    }
    const char start = AskStartVertex(graph);
    std::cout << "DFS Traveling.." << std::endl;
    graph.DFSTravel(start);
    std::cout << std::endl;
    std::cout << "BFS Traveling.." << std::endl;
    graph.BFSTravel(start);
    std::cout << std::endl;
}
