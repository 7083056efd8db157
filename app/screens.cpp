/*
 * Runs the four demonstration screens along one path: title block, graph entry, optional watchers,
 * the algorithm, its printed result, then the trace's closing record and the result's picture. The
 * settings decide which watchers exist; the picture collectors are made exactly when a picture
 * folder is set, so the picture code at each screen's end can rely on them. The graphs, watchers
 * and tees are all locals of the screen, and each tee must outlive the algorithm run that uses its
 * route. A screen returns early, before any watcher is made, when the entry dialog answers zero.
 */
#include "app/screens.h"

#include "app/app_graphs.h"
#include "app/console.h"
#include "app/dialogs.h"
#include "app/picture_folder.h"
#include "app/picture_observers.h"
#include "app/result_pictures.h"
#include "app/step_printers.h"
#include "app/trace_observers.h"
#include "graph/observer_tee.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>

// Every screen lets its algorithm be watched the same way: each watcher (the
// step printer, a picture's collector, the tracer) is made only when the settings ask
// for it, and one tee hands the algorithm's events to those that were made.
// A run without options makes none and allocates nothing for watching.
// Another watcher is one more line that makes it and one more entry in the
// screen's tee.

namespace {

/// A \p T made from \p args when \p wanted, else nothing. Made in place, in
/// the screen's frame: nothing is allocated for it.
template <class T, class... Args> std::optional<T> MadeIf(bool wanted, Args&&... args) {
    // Nothing is built when unwanted, so a run without options pays only for an empty optional.
    if (!wanted) {
        return std::nullopt;
    }
    // The in-place form builds T inside the optional from the forwarded arguments, so T is never
    // copied or moved.
    return std::optional<T>(std::in_place, std::forward<Args>(args)...);
}

/// The watcher in \p made, or null when it was not made.
template <class T> T* Pointer(std::optional<T>& made) {
    // A null entry stands for a watcher the settings did not ask for; the tee passes it over.
    return made ? &*made : nullptr;
}

void ShowTitleBlock(Console& console, const char* title) {
    console.ClearScreen();
    std::ostream& out = console.Out();
    out << "========================================\n";
    out << title << '\n';
    out << "========================================\n";
}

// Asks until the user names a vertex of `graph`; returns its name.
template <class Graph> char AskStartVertex(Console& console, Graph& graph) {
    std::ostream& out = console.Out();
    // The loop ends only when FindVertex finds the typed name, so the caller always gets a vertex
    // of the graph.
    for (;;) {
        out << "Please input the Start Vertex:";
        char start = console.ReadCharacter();
        if (graph.FindVertex(start) != nullptr) {
            return start;
        }
        out << start << "do not exist\n";
    }
}

} // namespace

void DemoStronglyConnected(Console& console, const ScreenSettings& settings) {
    std::ostream& out = console.Out();
    DirectedGraph graph;
    ShowTitleBlock(console, "Quorin Get Strongly Spanning Graphs(Problem 1,2)");
    out << "Please Input a Directed Graph First:\n";
    if (InputDirectedGraph(console, graph) == 0) {
        return;
    }
    // Each argument after the flag goes to the watcher's constructor; here the printer writes to
    // the same stream as the algorithm.
    auto printer = MadeIf<ComponentsPrinter>(settings.steps, out);
    auto components = MadeIf<ComponentsCollector>(settings.pictures != nullptr);
    auto tracer = MadeIf<ComponentsTracer>(settings.trace != nullptr, settings.trace, graph);
    ComponentsTee<char, int> watchers(Pointer(printer), Pointer(components), Pointer(tracer));
    // The total the algorithm answers is both printed and handed to the tracer as the result.
    const int total = graph.GetStronglyConnectedGraphs(out, watchers.Route());
    out << "----------------------------------\n"
        << "Total:" << total << '\n';
    if (tracer) {
        tracer->Result(total);
    }
    if (settings.pictures != nullptr) {
        settings.pictures->NextDemonstration();
        // The collector was made under the same condition as this branch, so it holds a value
        // here.
        settings.pictures->Save("components", ComponentsPicture(graph, components->Components()));
    }
}

void DemoKruskal(Console& console, const ScreenSettings& settings) {
    std::ostream& out = console.Out();
    UndirectedGraph graph;
    UndirectedGraph tree;
    ShowTitleBlock(console, "Quorin KRUSKAL algorithm Demo(Problem 1,3)");
    out << "Please Input a Undirected Graph First:\n";
    if (InputUndirectedGraph(console, graph) == 0) {
        return;
    }
    out << "Build MST...\n";
    auto printer = MadeIf<KruskalPrinter>(settings.steps, out, graph);
    auto tracer = MadeIf<KruskalTracer>(settings.trace != nullptr, settings.trace, graph);
    KruskalTee<char, int> watchers(Pointer(printer), Pointer(tracer));
    // The algorithm fills `tree`, which stays in scope so that the picture can compare it with
    // `graph`.
    graph.GetMiniSpanningTree(tree, out, watchers.Route());
    if (tracer) {
        tracer->Result();
    }
    if (settings.pictures != nullptr) {
        settings.pictures->NextDemonstration();
        settings.pictures->Save("kruskal", KruskalPicture(graph, tree));
    }
}

void DemoDijkstra(Console& console, const ScreenSettings& settings) {
    std::ostream& out = console.Out();
    UndirectedGraph graph;
    UndirectedGraph distances;
    DirectedGraph path_tree;
    ShowTitleBlock(console, "Quorin Dijkstra algorithm Demo(Problem 1,4)");
    out << "Please Input a Undirected Graph First:\n";
    if (InputUndirectedGraph(console, graph) == 0) {
        return;
    }
    // The start is asked before the watchers are made because the tracer needs it at construction.
    const char start = AskStartVertex(console, graph);
    out << "Building mini path..\n";
    auto printer = MadeIf<DijkstraPrinter>(settings.steps, out, graph);
    auto tracer = MadeIf<DijkstraTracer>(settings.trace != nullptr, settings.trace, graph, start);
    DijkstraTee<char, int> watchers(Pointer(printer), Pointer(tracer));
    // `distances` ends up holding an edge from the start to each vertex reached, weighted by its
    // distance; `path_tree` keeps the arcs the picture uses to find predecessors.
    graph.GetMiniPathTree(start, distances, path_tree, watchers.Route());

    for (auto* target = graph.Vertices; target != nullptr; target = target->Next) {
        if (target->Data == start) {
            continue;
        }
        auto* from = distances.FindVertex(start);
        auto* to = distances.FindVertex(target->Data);
        // When either end is missing from `distances`, GetEdge is not called and the vertex counts
        // as unreached.
        auto* edge = from != nullptr && to != nullptr ? distances.GetEdge(from, to) : nullptr;
        if (edge != nullptr) {
            out << start << "To" << target->Data << " costs" << edge->Weight << '\n';
        } else {
            out << "There is no path between " << start << " and " << target->Data << '\n';
        }
    }
    if (tracer) {
        tracer->Result();
    }
    if (settings.pictures != nullptr) {
        settings.pictures->NextDemonstration();
        settings.pictures->Save("dijkstra", DijkstraPicture(graph, start, distances, path_tree));
    }
}

void DemoTraversal(Console& console, const ScreenSettings& settings) {
    std::ostream& out = console.Out();
    DirectedGraph graph;
    ShowTitleBlock(console, "Quorin DFS & BFS Demo(Problem 1,4)");
    if (InputDirectedGraph(console, graph) == 0) {
        return;
    }
    const char start = AskStartVertex(console, graph);
    // Worked out once and shared by both walks, so the depth and breadth watchers always come from
    // the same settings.
    const bool drawn = settings.pictures != nullptr;
    const bool traced = settings.trace != nullptr;
    auto depth_printer = MadeIf<TraversalPrinter>(settings.steps, out, TraversalPrinter::kStack);
    auto depth_forest = MadeIf<ForestCollector>(drawn);
    auto depth_tracer =
        MadeIf<TraversalTracer>(traced, settings.trace, graph, start, TraversalTracer::kStack);
    // Each walk gets its own set of watchers, so the two forests and traces stay apart; both sets
    // are made before either walk starts.
    TraversalTee<char, int> depth_watchers(Pointer(depth_printer), Pointer(depth_forest),
                                           Pointer(depth_tracer));
    auto breadth_printer = MadeIf<TraversalPrinter>(settings.steps, out, TraversalPrinter::kQueue);
    auto breadth_forest = MadeIf<ForestCollector>(drawn);
    auto breadth_tracer =
        MadeIf<TraversalTracer>(traced, settings.trace, graph, start, TraversalTracer::kQueue);
    TraversalTee<char, int> breadth_watchers(Pointer(breadth_printer), Pointer(breadth_forest),
                                             Pointer(breadth_tracer));

    out << "DFS Traveling..\n";
    graph.DFSTravel(start, out, depth_watchers.Route());
    if (depth_tracer) {
        depth_tracer->Result();
    }
    out << '\n';
    out << "BFS Traveling.." << '\n';
    graph.BFSTravel(start, out, breadth_watchers.Route());
    if (breadth_tracer) {
        breadth_tracer->Result();
    }
    out << '\n';
    if (drawn) {
        // Built once for both headings; with start A the headings end in " from " and A's shown
        // name.
        const std::string from = std::string(" from ") + ShownName(start);
        // Both pictures are saved under one NextDemonstration call, as the two halves of the same
        // demonstration.
        settings.pictures->NextDemonstration();
        settings.pictures->Save("traversal-dfs",
                                TraversalPicture(graph, "Depth-first forest" + from,
                                                 depth_forest->Visits(), depth_forest->TreeArcs()));
        settings.pictures->Save("traversal-bfs",
                                TraversalPicture(graph, "Breadth-first forest" + from,
                                                 breadth_forest->Visits(),
                                                 breadth_forest->TreeArcs()));
    }
}
