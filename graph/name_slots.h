// Names as array indices: a graph whose names are single bytes keeps its
// private indexes in arrays of one slot per byte value. Other name types have
// no slots; the graphs then walk their lists instead.
#ifndef QUORIN_GRAPH_NAME_SLOTS_H
#define QUORIN_GRAPH_NAME_SLOTS_H

#include <cstddef>
#include <type_traits>

template <class NameType> struct NameSlots {
    /// Whether names map to slots at all.
    static constexpr bool kUsed = std::is_integral_v<NameType> && sizeof(NameType) == 1;
    /// Number of slots of an index array (one unused slot for other types).
    static constexpr std::size_t kCount = kUsed ? 256 : 1;

    /// The slot of \p name; 0 for every name when names have no slots.
    static std::size_t Of([[maybe_unused]] const NameType& name) {
        if constexpr (kUsed) {
            return static_cast<unsigned char>(name);
        } else {
            return 0;
        }
    }
};

#endif
