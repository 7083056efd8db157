// The graph entry dialogs: the user types the vertices (single characters,
// ended by '#') and then the edges (words such as A,B,1, ended by a word that
// begins with '#').
#ifndef QUORIN_APP_DIALOGS_H
#define QUORIN_APP_DIALOGS_H

#include "app/app_graphs.h"
#include "app/console.h"

#include <cstddef>
#include <string>

/// Empties `graph` and fills it from what is typed at `console`. Returns 0
/// when the vertex list was ended before any vertex was accepted, 1 otherwise.
int InputUndirectedGraph(Console& console, UndirectedGraph& graph);

/// Empties `graph` and fills it with arcs typed at `console`; see
/// InputUndirectedGraph.
int InputDirectedGraph(Console& console, DirectedGraph& graph);

/// The parts of a well-formed edge word.
struct EdgeWord {
    char first;
    char second;
    int weight;
};

/// Splits an edge word of the form name,name,weight. Returns false when the
/// word is shorter than 5 characters or has no ',' as its second or fourth
/// character. The weight is the decimal number at the fifth character (an
/// optional sign, then digits up to the first non-digit; 0 without digits),
/// held at the int limits when it lies beyond them.
bool ParseEdgeWord(const std::string& word, EdgeWord& edge);

/// Splits one edge word as ParseEdgeWord does while the word is read, piece
/// by piece and in the same pass that finds its end, keeping only what the
/// split looks at: the first four bytes and the weight read so far. A word
/// of any length costs a fixed few bytes.
class EdgeWordReader final : public WordSink {
public:
    /// Takes the word's bytes up to the first white space, as WordSink says.
    /// Costs O(bytes taken).
    std::size_t Take(const char* bytes, std::size_t count) override;

    /// The word's first byte; at least one byte must have been taken.
    char First() const { return head_[0]; }

    /// What ParseEdgeWord answers for the bytes taken. Costs O(1).
    bool Parsed(EdgeWord& edge) const;

private:
    friend bool ParseEdgeWord(const std::string& word, EdgeWord& edge);

    // Take's work; with kStopAtWhiteSpace false, every byte counts as part
    // of the word (ParseEdgeWord on a whole string).
    template <bool kStopAtWhiteSpace> std::size_t Scan(const char* bytes, std::size_t count);

    char head_[4] = {};
    std::size_t length_ = 0;   // bytes taken, counted up to 5
    bool negative_ = false;    // the fifth byte was '-'
    bool weightEnded_ = false; // a non-digit ended the weight
    long long magnitude_ = 0;  // held at limit_ once it gets there
    long long limit_ = 0;
};

#endif
