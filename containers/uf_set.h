// A union-find set over vertex names: it partitions a fixed set of names into
// disjoint sets, answers which set a name belongs to and merges two sets.
//
// Every entry carries the identifier of its set directly (no trees, no path
// compression): Find is a linear scan for the name, and Union relabels every
// member of one set in a full pass over the entries. The entry array is
// allocated once, at construction, and never grows.
#ifndef QUORIN_CONTAINERS_UF_SET_H
#define QUORIN_CONTAINERS_UF_SET_H

#include "containers/double_link_list.h"

/// One vertex name and the identifier of the set it belongs to.
class UFEntry {
public:
    unsigned int SetId;
    char Name;
};

/// Disjoint sets of vertex names, built once from a list of names.
///
/// Entry i holds the i-th name of the list and starts in set i. A set's
/// identifier is the smallest initial identifier among its members, since a
/// merge keeps the smaller one. With a repeated name, lookups answer for its
/// first entry.
class CStdUFSet {
public:
    /// Makes one set per name of `names`, in list order. An empty list makes
    /// an empty set with no array. Linear in the number of names.
    explicit CStdUFSet(const CDoubleLinkList<char>& names);

    /// Frees the entry array.
    ~CStdUFSet();

    CStdUFSet(const CStdUFSet&) = delete;
    CStdUFSet& operator=(const CStdUFSet&) = delete;

    /// Answers the identifier of the set holding `name`, or -1 (all bits set)
    /// when the name is missing. Linear.
    unsigned int Find(char name) const;

    /// Merges the sets holding `first` and `second` under the smaller
    /// identifier; does nothing when either name is missing. Linear.
    void Union(char first, char second);

private:
    UFEntry* Entries;
    unsigned int Size;
};

#endif
