#include "app/screens.h"

#include "app/app_graphs.h"
#include "app/command_line.h"
#include "app/console.h"
#include "app/dialogs.h"
#include "app/picture_folder.h"
#include "app/picture_observers.h"
#include "app/result_pictures.h"
#include "app/step_printers.h"

#include <optional>
#include <ostream>
#include <string>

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

void DemoStronglyConnected(Console& console, const Options& options, PictureFolder* pictures) {
    std::ostream& out = console.Out();
    DirectedGraph graph;
    ShowTitleBlock(console, "Quorin Get Strongly Spanning Graphs(Problem 1,2)");
    out << "Please Input a Directed Graph First:" << std::endl;
    if (InputDirectedGraph(console, graph) == 0) {
        return;
    }
    // The printer is made only for --steps: a run without options allocates
    // nothing beyond what the algorithm does.
    std::optional<ComponentsPrinter> printer;
    if (options.steps) {
        printer.emplace(out);
    }
    ComponentsObserver<char, int>& steps =
        printer ? *printer : ComponentsObserver<char, int>::Silent();
    ComponentsCollector components(steps);
    const int total =
        graph.GetStronglyConnectedGraphs(out, pictures != nullptr ? components : steps);
    out << "----------------------------------\n"
        << "Total:" << total << std::endl;
    if (pictures != nullptr) {
        pictures->NextDemonstration();
        pictures->Save("components", ComponentsPicture(graph, components.Components()));
    }
}

void DemoKruskal(Console& console, const Options& options, PictureFolder* pictures) {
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
    if (pictures != nullptr) {
        pictures->NextDemonstration();
        pictures->Save("kruskal", KruskalPicture(graph, tree));
    }
}

void DemoDijkstra(Console& console, const Options& options, PictureFolder* pictures) {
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
    if (pictures != nullptr) {
        pictures->NextDemonstration();
        pictures->Save("dijkstra", DijkstraPicture(graph, start, distances, path_tree));
    }
}

void DemoTraversal(Console& console, const Options& options, PictureFolder* pictures) {
    std::ostream& out = console.Out();
    DirectedGraph graph;
    ShowTitleBlock(console, "Quorin DFS & BFS Demo(Problem 1,4)");
    if (InputDirectedGraph(console, graph) == 0) {
        return;
    }
    const char start = AskStartVertex(console, graph);
    // The printers are made only for --steps: a run without options allocates
    // nothing beyond what the algorithms do.
    std::optional<TraversalPrinter> stack_printer;
    std::optional<TraversalPrinter> queue_printer;
    if (options.steps) {
        stack_printer.emplace(out, TraversalPrinter::kStack);
        queue_printer.emplace(out, TraversalPrinter::kQueue);
    }
    TraversalObserver<char, int>& silent = TraversalObserver<char, int>::Silent();
    TraversalObserver<char, int>& depth_steps = stack_printer ? *stack_printer : silent;
    TraversalObserver<char, int>& breadth_steps = queue_printer ? *queue_printer : silent;
    ForestCollector depth_forest(depth_steps);
    ForestCollector breadth_forest(breadth_steps);
    const bool drawn = pictures != nullptr;

    out << "DFS Traveling.." << std::endl;
    graph.DFSTravel(start, out, drawn ? depth_forest : depth_steps);
    out << std::endl;
    out << "BFS Traveling.." << std::endl;
    graph.BFSTravel(start, out, drawn ? breadth_forest : breadth_steps);
    out << std::endl;
    if (drawn) {
        const std::string from = std::string(" from ") + ShownName(start);
        pictures->NextDemonstration();
        pictures->Save("traversal-dfs",
                       TraversalPicture(graph, "Depth-first forest" + from, depth_forest.Visits(),
                                        depth_forest.TreeArcs()));
        pictures->Save("traversal-bfs",
                       TraversalPicture(graph, "Breadth-first forest" + from,
                                        breadth_forest.Visits(), breadth_forest.TreeArcs()));
    }
}
