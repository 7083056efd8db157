/*
 * The constructor fills the entries in list order, and Find and Union each scan the whole array;
 * Union relies on Find's answer for a missing name being no smaller than Size.
 */
#include "containers/uf_set.h"

#include "containers/guarded_new.h"

CStdUFSet::CStdUFSet(const CDoubleLinkList<char>& names) : Entries(nullptr), Size(0) {
    CDoubleListItr<char> itr = names.GetIterator();
    const unsigned int count = static_cast<unsigned int>(itr.Count());
    if (count == 0) {
        return;
    }
    Entries = GuardedNewArray<UFEntry>("Class CStdUFSet:Constructor:Memory Overflow", count);
    Size = count;
    itr.First();
    for (unsigned int i = 0; i < Size && itr.IsValid(); ++i, itr++) {
        Entries[i].SetId = i;
        Entries[i].Name = itr();
    }
}

CStdUFSet::~CStdUFSet() {
    delete[] Entries;
    Entries = nullptr;
    Size = 0;
}

unsigned int CStdUFSet::Find(char name) const {
    for (unsigned int i = 0; i < Size; ++i) {
        if (Entries[i].Name == name) {
            return Entries[i].SetId;
        }
    }
    // Cast from -1 gives the largest unsigned value, which is at least Size, so the check in Union
    // catches it.
    return static_cast<unsigned int>(-1);
}

void CStdUFSet::Union(char first, char second) {
    const unsigned int a = Find(first);
    const unsigned int b = Find(second);
    if (a >= Size || b >= Size) {
        return;
    }
    // Example: Find answers 3 and 1, so every entry labelled 3 is relabelled 1.
    const unsigned int high = a > b ? a : b;
    const unsigned int low = a > b ? b : a;
    for (unsigned int i = 0; i < Size; ++i) {
        if (Entries[i].SetId == high) {
            Entries[i].SetId = low;
        }
    }
}
