/*
 * Turns the algorithms' observer calls into trace events, one JSON object per line, through
 * TraceEvents. Event opens an object tagged with the demonstration and the event name, and writes
 * the graph event first when this is the demonstration's first event; Write closes the object and
 * hands it to the TraceFile. Each tracer keeps what it has seen so far (the traversal's container,
 * the Kruskal sets, the Dijkstra round, the components found) and writes an event once a step is
 * complete. Its Result writes the screen's lines and ends the demonstration with a flush.
 */
#include "app/trace_observers.h"

#include "app/trace_file.h"

namespace {

// An edge or an arc: [first, second, weight], names in the order typed.
void AddEdge(JsonLine& line, char first, char second, int weight) {
    line.OpenArray().Name(first).Name(second).Number(weight).Close();
}

// An edge is written from IVex to JVex, the ends in the order they were typed.
void AddEdge(JsonLine& line, const StdEdge<char, int>& edge) {
    AddEdge(line, edge.IVex->Data, edge.JVex->Data, edge.Weight);
}

// An arc is written from its tail to its head.
void AddArc(JsonLine& line, const StdVector<char, int>& arc) {
    AddEdge(line, arc.TailVex->Data, arc.HeadVex->Data, arc.Weight);
}

// Writes null where a step has no arc, as for the root of a tree.
void AddArcOrNull(JsonLine& line, const StdVector<char, int>* arc) {
    if (arc != nullptr) {
        AddArc(line, *arc);
    } else {
        line.Null();
    }
}

void AddNames(JsonLine& line, const std::vector<char>& names) {
    line.OpenArray();
    for (const char name : names) {
        line.Name(name);
    }
    line.Close();
}

void AddEdges(JsonLine& line, const StdEdge<char, int>* const* edges, unsigned int count) {
    line.OpenArray();
    for (unsigned int i = 0; i < count; ++i) {
        AddEdge(line, *edges[i]);
    }
    line.Close();
}

// The screen's lines of a result, as texts.
void AddLines(JsonLine& line, const std::vector<std::string>& lines) {
    line.Key("lines").OpenArray();
    for (const std::string& text : lines) {
        line.Text(text);
    }
    line.Close();
}

// The byte value, 0 to 255, is used to index the per-name tables, so a name whose char is negative
// still gives an index within that range.
unsigned char Index(char name) {
    return static_cast<unsigned char>(name);
}

} // namespace

// Leaves the object open for the caller's keys. Write closes only the outermost level, so every
// array or object a caller opens must be closed before Write.
JsonLine TraceEvents::Start(const char* event) const {
    JsonLine line;
    line.OpenObject().Key("demo").Text(demo_).Key("event").Text(event);
    return line;
}

// Which graph is described follows from which pointer is set: directed_ decides the flag, and the
// undirected branch runs whenever undirected_ is set.
void TraceEvents::WriteGraph() {
    JsonLine line = Start("graph");
    line.Key("directed").Boolean(directed_ != nullptr).Key("vertices").OpenArray();
    if (undirected_ != nullptr) {
        for (const auto* v = undirected_->Vertices; v != nullptr; v = v->Next) {
            line.Name(v->Data);
        }
        // Every edge once, met from the end typed first: vertex by vertex,
        // each incidence list in order, as the pictures list them.
        line.Close().Key("edges").OpenArray();
        for (const auto* v = undirected_->Vertices; v != nullptr; v = v->Next) {
            for (const auto* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
                if (e->IVex == v) {
                    AddEdge(line, *e);
                }
            }
        }
    } else {
        for (const auto* v = directed_->Vertices; v != nullptr; v = v->Next) {
            line.Name(v->Data);
        }
        // Every arc: vertex by vertex, each out-list in order.
        line.Close().Key("edges").OpenArray();
        for (const auto* v = directed_->Vertices; v != nullptr; v = v->Next) {
            for (const auto* a = v->FirstOut; a != nullptr; a = a->TailLink) {
                AddArc(line, *a);
            }
        }
    }
    line.Close();
    // The start key appears only when a start vertex is held, as for Dijkstra.
    if (start_) {
        line.Key("start").Name(*start_);
    }
    Write(line);
}

// The graph event is written lazily, just before the demonstration's first event, so a
// demonstration that reports nothing leaves no lines in the trace.
JsonLine TraceEvents::Event(const char* event) {
    if (!begun_) {
        begun_ = true;
        WriteGraph();
    }
    return Start(event);
}

void TraceEvents::Write(JsonLine& line) {
    file_.Write(line.Close().Str());
}

// A result ends the demonstration, so it is followed by a flush that puts everything written so
// far into the file.
void TraceEvents::End(JsonLine& line) {
    Write(line);
    file_.EndDemonstration();
}

// Strongly connected components.

void ComponentsTracer::Visit(const Vertex& vertex) {
    visited_.push_back(vertex.Data);
}

void ComponentsTracer::Finish(const Vertex& vertex) {
    finished_.push_back(vertex.Data);
}

// A new tree belongs to the component about to be found, numbered one past those found so far;
// after two components, the root gets 3.
void ComponentsTracer::TreeRoot(const Vertex& vertex) {
    walk_.clear();
    members_.assign(1, vertex.Data);
    component_[Index(vertex.Data)] = static_cast<unsigned int>(found_.size() + 1);
}

void ComponentsTracer::TreeReach(const Vertex& vertex, const Arc& arc) {
    const auto number = static_cast<unsigned int>(found_.size() + 1);
    component_[Index(vertex.Data)] = number;
    members_.push_back(vertex.Data);
    walk_.push_back({true, vertex.Data, &arc, number});
}

// Records the component number of the arc's tail as it stands now, which TreeRoot or TreeReach set
// if the tail has been reached.
void ComponentsTracer::TreePass(const Arc& arc) {
    const char tail = arc.TailVex->Data;
    walk_.push_back({false, tail, &arc, component_[Index(tail)]});
}

void ComponentsTracer::Component(unsigned int number) {
    // The first pass's orders are written once, with the first component, so they come before
    // every tree event.
    if (number == 1) {
        JsonLine line = events_.Event("first-pass");
        line.Key("visiting");
        AddNames(line, visited_);
        line.Key("finishing");
        AddNames(line, finished_);
        events_.Write(line);
    }
    JsonLine tree = events_.Event("tree");
    tree.Key("number").Number(number).Key("root").Name(members_.front()).Key("walk").OpenArray();
    for (const WalkStep& step : walk_) {
        tree.OpenObject()
            .Key("kind")
            .Text(step.reached ? "reach" : "pass")
            .Key("vertex")
            .Name(step.vertex)
            .Key("arc");
        AddArc(tree, *step.arc);
        tree.Key("component").Number(step.component).Close();
    }
    tree.Close();
    events_.Write(tree);

    JsonLine component = events_.Event("component");
    component.Key("number").Number(number).Key("vertices");
    AddNames(component, members_);
    events_.Write(component);
    // This makes found_.size() + 1 the number of the next component that TreeRoot starts.
    found_.push_back(members_);
}

void ComponentsTracer::Result(int total) {
    JsonLine line = events_.Event("result");
    line.Key("total").Number(total).Key("components").OpenArray();
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < found_.size(); ++i) {
        AddNames(line, found_[i]);
        lines.push_back("StronglyConnectedGraph#" + std::to_string(i + 1));
        std::string list = "{";
        // Rebuilds the screen's list: members A and B give "{A,B,<end>}".
        for (const char name : found_[i]) {
            list += name;
            list += ',';
        }
        lines.push_back(list + "<end>}");
    }
    line.Close();
    lines.emplace_back("----------------------------------");
    lines.push_back("Total:" + std::to_string(total));
    AddLines(line, lines);
    events_.End(line);
}

// Kruskal.

KruskalTracer::KruskalTracer(TraceFile* file, const UndirectedGraph& graph)
    : events_(file, "kruskal", graph) {
    // Entry j of the set is the j-th vertex of the list, and starts in set j.
    for (const auto* v = graph.Vertices; v != nullptr; v = v->Next) {
        sets_.push_back(static_cast<unsigned int>(names_.size()));
        names_.push_back(v->Data);
    }
}

void KruskalTracer::Sets(JsonLine& line) const {
    line.OpenArray();
    for (std::size_t i = 0; i < names_.size(); ++i) {
        line.OpenArray().Name(names_[i]).Number(sets_[i]).Close();
    }
    line.Close();
}

void KruskalTracer::Gathered(const Edge* const* edges, unsigned int count) {
    JsonLine line = events_.Event("gathered");
    line.Key("edges");
    AddEdges(line, edges, count);
    events_.Write(line);
}

void KruskalTracer::Sorted(const Edge* const* edges, unsigned int count) {
    JsonLine line = events_.Event("sorted");
    line.Key("edges");
    AddEdges(line, edges, count);
    events_.Write(line);

    // The sort is not stable: a note names the weights that several edges
    // share, in ascending order as sorted.
    std::vector<int> shared;
    // Equal weights sit next to each other after the sort, and the check against shared.back()
    // names each weight once. Weights 1, 2, 2, 2, 3, 3 give the note 2, 3; fewer than two edges
    // give no note.
    for (unsigned int i = 1; i < count; ++i) {
        const int weight = edges[i]->Weight;
        if (weight == edges[i - 1]->Weight && (shared.empty() || shared.back() != weight)) {
            shared.push_back(weight);
        }
    }
    if (!shared.empty()) {
        JsonLine note = events_.Event("note");
        note.Key("kind").Text("equal-weights").Key("weights").OpenArray();
        for (const int weight : shared) {
            note.Number(weight);
        }
        note.Close();
        events_.Write(note);
    }

    // The starting sets are written after the sorted order and its note.
    JsonLine sets = events_.Event("sets");
    sets.Key("sets");
    Sets(sets);
    events_.Write(sets);
}

void KruskalTracer::TakeEdge(const Edge& edge, unsigned int first, unsigned int second) {
    // Written at the merge, which tells which set joins which.
    taking_ = &edge;
    ids_[0] = first;
    ids_[1] = second;
}

// Relies on TakeEdge having stored the edge and its ids. Every entry in the joining set is moved
// into the kept one: sets 0, 1, 1 with joining 1 and kept 0 become 0, 0, 0.
void KruskalTracer::Merge(unsigned int joining, unsigned int kept) {
    for (unsigned int& set : sets_) {
        if (set == joining) {
            set = kept;
        }
    }
    taken_.push_back(taking_);
    total_ += taking_->Weight;
    JsonLine line = events_.Event("examine");
    line.Key("edge");
    AddEdge(line, *taking_);
    line.Key("ids").OpenArray().Number(ids_[0]).Number(ids_[1]).Close();
    line.Key("taken").Boolean(true).Key("joining").Number(joining).Key("kept").Number(kept);
    line.Key("sets");
    Sets(line);
    line.Key("total").Number(total_);
    events_.Write(line);
}

void KruskalTracer::SkipEdge(const Edge& edge, unsigned int first, unsigned int second) {
    JsonLine line = events_.Event("examine");
    line.Key("edge");
    AddEdge(line, edge);
    line.Key("ids").OpenArray().Number(first).Number(second).Close();
    // A skipped edge changes no set and no total, so its joining, kept and sets fields are null
    // and the running total is repeated.
    line.Key("taken").Boolean(false).Key("joining").Null().Key("kept").Null();
    line.Key("sets").Null().Key("total").Number(total_);
    events_.Write(line);
}

void KruskalTracer::Stop(const char* reason, int taken, int vertices) {
    JsonLine line = events_.Event("stop");
    line.Key("reason").Text(reason).Key("taken").Number(taken).Key("vertices").Number(vertices);
    // Each taken edge joins two trees into one, so 5 vertices with 3 edges taken leave 2 trees.
    line.Key("trees").Number(vertices - taken).Key("total").Number(total_);
    events_.Write(line);
}

void KruskalTracer::TreeComplete(int taken, int vertices) {
    Stop("complete", taken, vertices);
}

void KruskalTracer::EdgesExhausted(int taken, int vertices) {
    Stop("no-edge-left", taken, vertices);
}

void KruskalTracer::Result() {
    JsonLine line = events_.Event("result");
    line.Key("edges").OpenArray();
    std::vector<std::string> lines;
    for (const Edge* edge : taken_) {
        AddEdge(line, *edge);
        // Matches the screen's line, as in "Find a Link: A with B Cost:7".
        lines.push_back(std::string("Find a Link: ") + edge->IVex->Data + " with " +
                        edge->JVex->Data + " Cost:" + std::to_string(edge->Weight));
    }
    line.Close().Key("total").Number(total_);
    AddLines(line, lines);
    events_.End(line);
}

// Dijkstra.

void DijkstraTracer::Relax(const Relaxation& step, bool improved, const int* old, int now) {
    // Computed in long long, where adding two ints cannot overflow; capped is true when the sum
    // the algorithm used differs from this exact value.
    const long long exact = static_cast<long long>(step.base) + step.weight;
    JsonLine line = events_.Event("relax");
    line.Key("vertex").Name(step.vertex.Data).Key("through").Name(step.through.Data);
    line.Key("base").Number(step.base).Key("weight").Number(step.weight);
    line.Key("sum").Number(step.sum).Key("capped").Boolean(exact != step.sum);
    line.Key("improved").Boolean(improved).Key("old");
    // A null old value means the vertex had no distance before this edge set one.
    if (old != nullptr) {
        line.Number(*old);
    } else {
        line.Null();
    }
    line.Key("new").Number(now);
    events_.Write(line);
}

void DijkstraTracer::Improve(const Relaxation& step, const int* old) {
    // Each improvement overwrites the previous one, so at settling through_ names the vertex of
    // the last improvement, the one that gave the final distance.
    through_[Index(step.vertex.Data)] = step.through.Data;
    Relax(step, true, old, step.sum);
}

void DijkstraTracer::Keep(const Relaxation& step, int current) {
    // A kept distance is both the old and the new value.
    Relax(step, false, &current, current);
}

void DijkstraTracer::RoundBegins() {
    // The negative-weight note is written only once, before the first round.
    if (round_ == 0) {
        // Every edge once, from its end typed first, in vertex-list order.
        std::vector<const StdEdge<char, int>*> negative;
        for (const auto* v = graph_.Vertices; v != nullptr; v = v->Next) {
            for (const auto* e = v->FirstEdge; e != nullptr; e = e->NextAt(v)) {
                if (e->IVex == v && e->Weight < 0) {
                    negative.push_back(e);
                }
            }
        }
        if (!negative.empty()) {
            JsonLine note = events_.Event("note");
            note.Key("kind").Text("negative-weights").Key("edges");
            AddEdges(note, negative.data(), static_cast<unsigned int>(negative.size()));
            events_.Write(note);
        }
    }
    ++round_;
    open_.clear();
}

void DijkstraTracer::OpenVertex(const Vertex& vertex, const int* distance) {
    // An unreached vertex is stored with reached false, and its distance is read only when reached
    // is true.
    open_.push_back({vertex.Data, distance != nullptr, distance != nullptr ? *distance : 0});
}

// Called from Settle or Unreachable, once every OpenVertex call of the round has been made, so the
// list is complete.
void DijkstraTracer::WriteRound() {
    JsonLine line = events_.Event("round");
    line.Key("round").Number(round_).Key("open").OpenArray();
    for (const Open& entry : open_) {
        line.OpenArray().Name(entry.name);
        if (entry.reached) {
            line.Number(entry.distance);
        } else {
            line.Null();
        }
        line.Close();
    }
    line.Close();
    events_.Write(line);
}

void DijkstraTracer::Settle(const Vertex& vertex, int distance) {
    WriteRound();
    settled_[Index(vertex.Data)] = true;
    distance_[Index(vertex.Data)] = distance;
    JsonLine line = events_.Event("settle");
    line.Key("vertex").Name(vertex.Data).Key("distance").Number(distance);
    line.Key("through").Name(through_[Index(vertex.Data)]).Key("tied").OpenArray();
    // The open vertices at the same distance, in list order: the first of
    // them is the one settled.
    for (const Open& entry : open_) {
        if (entry.reached && entry.distance == distance) {
            line.Name(entry.name);
        }
    }
    line.Close();
    events_.Write(line);
}

void DijkstraTracer::Unreachable() {
    WriteRound();
    JsonLine line = events_.Event("stop");
    line.Key("reason").Text("unreachable").Key("unreached").OpenArray();
    // Every vertex still open at this point has no distance, so all of them are named as
    // unreached.
    for (const Open& entry : open_) {
        line.Name(entry.name);
    }
    line.Close();
    events_.Write(line);
}

void DijkstraTracer::AllSettled() {
    JsonLine line = events_.Event("stop");
    line.Key("reason").Text("all-settled").Key("unreached").OpenArray().Close();
    events_.Write(line);
}

void DijkstraTracer::Result() {
    JsonLine line = events_.Event("result");
    line.Key("start").Name(start_).Key("distances").OpenArray();
    std::vector<std::string> lines;
    for (const auto* v = graph_.Vertices; v != nullptr; v = v->Next) {
        // The start vertex gets no entry; a settled vertex is written as [name, distance, through]
        // and any other as [name, null, null].
        if (v->Data == start_) {
            continue;
        }
        line.OpenArray().Name(v->Data);
        if (settled_[Index(v->Data)]) {
            const int distance = distance_[Index(v->Data)];
            line.Number(distance).Name(through_[Index(v->Data)]);
            // Start A and vertex C at distance 4 give "AToC costs4".
            lines.push_back(std::string{start_, 'T', 'o', v->Data} + " costs" +
                            std::to_string(distance));
        } else {
            line.Null().Null();
            lines.push_back(std::string("There is no path between ") + start_ + " and " + v->Data);
        }
        line.Close();
    }
    line.Close();
    AddLines(line, lines);
    events_.End(line);
}

// Traversals.

void TraversalTracer::DiscoverVertex(const Vertex& vertex, const Arc* arc, unsigned int tree) {
    // A discovery without an arc starts a new tree. Each arc that reaches a vertex is kept for the
    // result's tree arcs.
    step_ = arc == nullptr ? "root" : "visit";
    vertex_ = vertex.Data;
    arc_ = arc;
    tree_ = tree;
    visits_.emplace_back(vertex.Data, tree);
    if (arc != nullptr) {
        tree_arcs_.push_back(arc);
    }
}

void TraversalTracer::PassArc(const Arc& arc) {
    step_ = "skip";
    // A passed-over arc is reported under its head, the vertex it did not lead to anew.
    vertex_ = arc.HeadVex->Data;
    arc_ = &arc;
}

void TraversalTracer::PushArc(const Arc& arc) {
    stack_.push_back(&arc);
    // pushed_ holds only this step's pushes; stack_ holds the whole stack, bottom first.
    pushed_.push_back(&arc);
}

void TraversalTracer::PopArc(const Arc& arc) {
    stack_.pop_back();
    // The arc popped is the top of stack_, which is why pop_back removes it.
    popped_ = &arc;
}

void TraversalTracer::EnQueue(const Vertex& vertex) {
    queue_.push_back(vertex.Data);
    enqueued_ = true;
}

void TraversalTracer::DeQueue(const Vertex& vertex) {
    queue_.pop_front();
    step_ = "dequeue";
    vertex_ = vertex.Data;
    arc_ = nullptr;
}

void TraversalTracer::StepDone() {
    // The fields describe the step that just ended. step_, vertex_, arc_ and tree_ keep their
    // values until a later call replaces them.
    JsonLine line = events_.Event(step_);
    line.Key("vertex").Name(vertex_).Key("arc");
    AddArcOrNull(line, arc_);
    line.Key("tree").Number(tree_);
    if (container_ == kStack) {
        line.Key("pop");
        AddArcOrNull(line, popped_);
        line.Key("push").OpenArray();
        for (const Arc* arc : pushed_) {
            AddArc(line, *arc);
        }
        line.Close().Key("stack").OpenArray();
        // The stack is written top first, so its first entry is the next arc to be taken; the
        // queue is written front first.
        for (auto top = stack_.rbegin(); top != stack_.rend(); ++top) {
            AddArc(line, **top);
        }
        line.Close();
    } else {
        line.Key("enqueue");
        if (enqueued_) {
            line.Name(vertex_);
        } else {
            line.Null();
        }
        line.Key("queue").OpenArray();
        for (const char name : queue_) {
            line.Name(name);
        }
        line.Close();
    }
    events_.Write(line);
    // The per-step changes are cleared so the next step reports only its own pops, pushes and
    // enqueues.
    popped_ = nullptr;
    pushed_.clear();
    enqueued_ = false;
}

void TraversalTracer::Result() {
    JsonLine line = events_.Event("result");
    // The tree count is taken from the last visit's tree number, and is 0 when nothing was
    // visited.
    line.Key("trees").Number(visits_.empty() ? 0 : visits_.back().second).Key("visits");
    line.OpenArray();
    std::vector<std::string> lines;
    for (const auto& [name, tree] : visits_) {
        line.OpenArray().Name(name).Number(tree).Close();
        // Matches the screen's line, as in "Tree:#1 visited vertex: A".
        lines.push_back("Tree:#" + std::to_string(tree) + " visited vertex: " + name);
    }
    line.Close().Key("arcs").OpenArray();
    for (const Arc* arc : tree_arcs_) {
        AddArc(line, *arc);
    }
    line.Close();
    AddLines(line, lines);
    events_.End(line);
}
