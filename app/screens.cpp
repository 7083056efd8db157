#include "app/screens.h"

#include "app/app_graphs.h"
#include "app/command_line.h"
#include "app/console.h"
#include "app/dialogs.h"
#include "app/step_printers.h"

#include <ostream>

namespace {

void ShowTitleBlock(Console& console, const char* title) {
    console.ClearScreen();
    std::ostream& out = console.Out();
    out << "========================================" << std::endl;
    out << title << std::endl;
    out << "========================================" << std::endl;
}

// Asks until the user names a vertex of `graph`; returns its name.
template <class Graph> char AskStartVertex(Console& console, Graph& graph) {
    std::ostream& out = console.Out();
    for (;;) {
        out << "Please input the Start Vertex:";
        char start = console.ReadCharacter();
        if (graph.FindVertex(start) != nullptr) {
            return start;
        }
        out << start << "do not exist" << std::endl;
    }
}

} // namespace

void DemoStronglyConnected(Console& console, const Options& options) {
    std::ostream& out = console.Out();
    DirectedGraph graph;
    ShowTitleBlock(console, "Quorin Get Strongly Spanning Graphs(Problem 1,2)");
    out << "Please Input a Directed Graph First:" << std::endl;
    if (InputDirectedGraph(console, graph) == 0) {
        return;
    }
    int total = 0;
    if (options.steps) {
        ComponentsPrinter printer(out);
        total = graph.GetStronglyConnectedGraphs(out, printer);
    } else {
        total = graph.GetStronglyConnectedGraphs(out);
    }
    out << "----------------------------------\n"
        << "Total:" << total << std::endl;
}

void DemoKruskal(Console& console, const Options& options) {
    std::ostream& out = console.Out();
    UndirectedGraph graph;
    UndirectedGraph tree;
    ShowTitleBlock(console, "Quorin KRUSKAL algorithm Demo(Problem 1,3)");
    out << "Please Input a Undirected Graph First:" << std::endl;
    if (InputUndirectedGraph(console, graph) == 0) {
        return;
    }
    out << "Build MST..." << std::endl;
    if (options.steps) {
        KruskalPrinter printer(out);
        graph.GetMiniSpanningTree(tree, out, printer);
    } else {
        graph.GetMiniSpanningTree(tree, out);
    }
}

void DemoDijkstra(Console& console, const Options& options) {
    std::ostream& out = console.Out();
    UndirectedGraph graph;
    UndirectedGraph distances;
    DirectedGraph path_tree;
    ShowTitleBlock(console, "Quorin Dijkstra algorithm Demo(Problem 1,4)");
    out << "Please Input a Undirected Graph First:" << std::endl;
    if (InputUndirectedGraph(console, graph) == 0) {
        return;
    }
    const char start = AskStartVertex(console, graph);
    out << "Building mini path.." << std::endl;
    if (options.steps) {
        DijkstraPrinter printer(out);
        graph.GetMiniPathTree(start, distances, path_tree, printer);
    } else {
        graph.GetMiniPathTree(start, distances, path_tree);
    }

    for (auto* target = graph.Vertices; target != nullptr; target = target->Next) {
        if (target->Data == start) {
            continue;
        }
        auto* from = distances.FindVertex(start);
        auto* to = distances.FindVertex(target->Data);
        auto* edge = from != nullptr && to != nullptr ? distances.GetEdge(from, to) : nullptr;
        if (edge != nullptr) {
            out << start << "To" << target->Data << " costs" << edge->Weight << std::endl;
        } else {
            out << "There is no path between " << start << " and " << target->Data << std::endl;
        }
    }
}

void DemoTraversal(Console& console, const Options& options) {
    std::ostream& out = console.Out();
    DirectedGraph graph;
    ShowTitleBlock(console, "Quorin DFS & BFS Demo(Problem 1,4)");
    if (InputDirectedGraph(console, graph) == 0) {
        return;
    }
    const char start = AskStartVertex(console, graph);
    out << "DFS Traveling.." << std::endl;
    if (options.steps) {
        TraversalPrinter printer(out, TraversalPrinter::kStack);
        graph.DFSTravel(start, out, printer);
    } else {
        graph.DFSTravel(start, out);
    }
    out << std::endl;
    out << "BFS Traveling.." << std::endl;
    if (options.steps) {
        TraversalPrinter printer(out, TraversalPrinter::kQueue);
        graph.BFSTravel(start, out, printer);
    } else {
        graph.BFSTravel(start, out);
    }
    out << std::endl;
}
