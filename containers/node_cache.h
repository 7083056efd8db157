// The storage of a container's removed nodes, kept for its next insertions:
// a stack or queue that pops and pushes in turn then allocates nothing after
// its first nodes. A removed node is destroyed at once (its element too), so
// elements are made and destroyed exactly as without the cache; only the
// memory is reused. The storage is freed by Release and with the cache.
#ifndef QUORIN_CONTAINERS_NODE_CACHE_H
#define QUORIN_CONTAINERS_NODE_CACHE_H

#include "containers/guarded_new.h"

#include <new>
#include <utility>

template <class Node> class NodeCache {
public:
    NodeCache() = default;
    NodeCache(const NodeCache&) = delete;
    NodeCache& operator=(const NodeCache&) = delete;
    ~NodeCache() { Release(); }

    /// A node made from `args` in the storage of a removed node, else as
    /// GuardedNew<Node>(overflow, args...) does. When making the node throws,
    /// the storage stays in the cache and nothing else changes.
    template <class... Args> Node* New(const char* overflow, Args&&... args) {
        if (spare_ == nullptr) {
            return GuardedNew<Node>(overflow, std::forward<Args>(args)...);
        }
        Spare* storage = spare_;
        spare_ = storage->next;
        try {
            return new (static_cast<void*>(storage)) Node{std::forward<Args>(args)...};
        } catch (...) {
            Keep(storage);
            throw;
        }
    }

    /// Destroys \p node (made by New) and keeps its storage.
    void Delete(Node* node) noexcept {
        node->~Node();
        Keep(node);
    }

    /// Frees the storage kept.
    void Release() noexcept {
        while (spare_ != nullptr) {
            Spare* next = spare_->next;
            ::operator delete(static_cast<void*>(spare_));
            spare_ = next;
        }
    }

private:
    struct Spare {
        Spare* next;
    };
    static_assert(sizeof(Node) >= sizeof(Spare), "a node's storage cannot hold the link");

    void Keep(void* storage) noexcept { spare_ = new (storage) Spare{spare_}; }

    Spare* spare_ = nullptr;
};

#endif
