/*
 * Implements a doubly linked list of object pointers whose nodes are carved out of larger blocks.
 * Insertions take a node from the free list through NewNode, and removals unlink the node before
 * passing it to FreeNode, which gives back the blocks once no node is in use. A POSITION is simply
 * a node's address, so it is good only until that node is removed. The list does not own its
 * elements: removing or clearing never deletes an object.
 */
#include "afx/object.h"

#include <new>

// Nodes come from blocks of `blockSize` nodes, as the class library allocates them; freed
// nodes go to a free list and blocks are released when the list is emptied.
struct CObList::Node {
    Node* next;
    Node* prev;
    CObject* element;
};

// Heads one allocation; the nodes lie directly behind it, which is why nodes() starts at this + 1.
struct CObList::Block {
    Block* next;
    Node* nodes() { return reinterpret_cast<Node*>(this + 1); }
};

namespace {
POSITION ToPosition(void* node) {
    return static_cast<POSITION>(node);
}
} // namespace

// A block size of zero or less would give blocks without nodes, so it becomes 10.
CObList::CObList(INT_PTR blockSize) : blockSize_(blockSize > 0 ? blockSize : 10) {}

CObList::~CObList() {
    RemoveAll();
}

CObList::Node* CObList::NewNode(Node* prev, Node* next, CObject* element) {
    if (free_ == nullptr) {
        const std::size_t n = static_cast<std::size_t>(blockSize_);
        // Nothing has changed yet if this throws, and callers link the node only afterwards, so
        // the list stays as it was.
        void* raw = ::operator new(sizeof(Block) + n * sizeof(Node));
        Block* block = static_cast<Block*>(raw);
        block->next = blocks_;
        blocks_ = block;
        Node* nodes = block->nodes();
        // Threads the nodes from last to first so that they are handed out in address order: with
        // n = 3, i runs 2, 1, 0 and free_ ends at nodes[0].
        for (std::size_t i = n; i-- > 0;) {
            nodes[i].next = free_;
            free_ = &nodes[i];
        }
    }
    Node* node = free_;
    // The free list uses the same next field as the list proper, so free_ must move on before next
    // is overwritten below.
    free_ = free_->next;
    node->prev = prev;
    node->next = next;
    node->element = element;
    ++count_;
    return node;
}

void CObList::FreeNode(Node* node) {
    node->next = free_;
    free_ = node;
    --count_;
    // With no node in use every block can go, including the one holding this node; callers must
    // not touch the node after this call.
    if (count_ == 0) {
        RemoveAll();
    }
}

// Walks the blocks rather than the nodes, since used and free nodes alike live in them. All node
// pointers must be reset with them, and the emptied list can be filled again.
void CObList::RemoveAll() {
    while (blocks_ != nullptr) {
        Block* next = blocks_->next;
        ::operator delete(blocks_);
        blocks_ = next;
    }
    head_ = tail_ = free_ = nullptr;
    count_ = 0;
}

// The head and tail accessors need a list that is not empty, as they follow the pointer unchecked.
CObject*& CObList::GetHead() {
    return head_->element;
}
CObject* CObList::GetHead() const {
    return head_->element;
}
CObject*& CObList::GetTail() {
    return tail_->element;
}
CObject* CObList::GetTail() const {
    return tail_->element;
}

CObject* CObList::RemoveHead() {
    Node* old = head_;
    // Copied out first because FreeNode may release the memory the node lies in. The list must not
    // be empty.
    CObject* element = old->element;
    head_ = old->next;
    if (head_ != nullptr) {
        head_->prev = nullptr;
    } else {
        tail_ = nullptr;
    }
    FreeNode(old);
    return element;
}

CObject* CObList::RemoveTail() {
    Node* old = tail_;
    CObject* element = old->element;
    tail_ = old->prev;
    if (tail_ != nullptr) {
        tail_->next = nullptr;
    } else {
        head_ = nullptr;
    }
    FreeNode(old);
    return element;
}

POSITION CObList::AddHead(CObject* element) {
    Node* node = NewNode(nullptr, head_, element);
    if (head_ != nullptr) {
        head_->prev = node;
    } else {
        tail_ = node;
    }
    head_ = node;
    return ToPosition(node);
}

POSITION CObList::AddTail(CObject* element) {
    Node* node = NewNode(tail_, nullptr, element);
    if (tail_ != nullptr) {
        tail_->next = node;
    } else {
        head_ = node;
    }
    tail_ = node;
    return ToPosition(node);
}

POSITION CObList::GetHeadPosition() const {
    return ToPosition(head_);
}
POSITION CObList::GetTailPosition() const {
    return ToPosition(tail_);
}

// Returns the element at position and moves position on, leaving it null after the last one.
// Position must not be null on entry.
CObject*& CObList::GetNext(POSITION& position) {
    Node* node = reinterpret_cast<Node*>(position);
    position = ToPosition(node->next);
    return node->element;
}

CObject* CObList::GetNext(POSITION& position) const {
    const Node* node = reinterpret_cast<const Node*>(position);
    position = ToPosition(node->next);
    return node->element;
}

CObject*& CObList::GetPrev(POSITION& position) {
    Node* node = reinterpret_cast<Node*>(position);
    position = ToPosition(node->prev);
    return node->element;
}

CObject* CObList::GetPrev(POSITION& position) const {
    const Node* node = reinterpret_cast<const Node*>(position);
    position = ToPosition(node->prev);
    return node->element;
}

CObject*& CObList::GetAt(POSITION position) {
    return reinterpret_cast<Node*>(position)->element;
}

CObject* CObList::GetAt(POSITION position) const {
    return reinterpret_cast<const Node*>(position)->element;
}

void CObList::SetAt(POSITION position, CObject* element) {
    reinterpret_cast<Node*>(position)->element = element;
}

// Unlinks without a search; a missing neighbour means the node was at that end, so head_ or tail_
// moves instead. For a sole node both become null.
void CObList::RemoveAt(POSITION position) {
    Node* node = reinterpret_cast<Node*>(position);
    if (node->prev != nullptr) {
        node->prev->next = node->next;
    } else {
        head_ = node->next;
    }
    if (node->next != nullptr) {
        node->next->prev = node->prev;
    } else {
        tail_ = node->prev;
    }
    FreeNode(node);
}

POSITION CObList::InsertBefore(POSITION position, CObject* element) {
    // A null position means the front here, and the end in InsertAfter.
    if (position == nullptr) {
        return AddHead(element);
    }
    Node* at = reinterpret_cast<Node*>(position);
    Node* node = NewNode(at->prev, at, element);
    if (at->prev != nullptr) {
        at->prev->next = node;
    } else {
        head_ = node;
    }
    at->prev = node;
    return ToPosition(node);
}

POSITION CObList::InsertAfter(POSITION position, CObject* element) {
    if (position == nullptr) {
        return AddTail(element);
    }
    Node* at = reinterpret_cast<Node*>(position);
    Node* node = NewNode(at, at->next, element);
    if (at->next != nullptr) {
        at->next->prev = node;
    } else {
        tail_ = node;
    }
    at->next = node;
    return ToPosition(node);
}

// The search starts behind startAfter, so passing the last result finds the next duplicate: in A,
// B, A, the first search for A gives node 0 and the next gives node 2.
POSITION CObList::Find(CObject* element, POSITION startAfter) const {
    const Node* node =
        startAfter == nullptr ? head_ : reinterpret_cast<const Node*>(startAfter)->next;
    for (; node != nullptr; node = node->next) {
        if (node->element == element) {
            return ToPosition(const_cast<Node*>(node));
        }
    }
    return nullptr;
}

POSITION CObList::FindIndex(INT_PTR index) const {
    if (index < 0 || index >= count_) {
        return nullptr;
    }
    const Node* node = head_;
    // Takes index steps from the head, so index 0 gives the head itself and the cost grows with
    // the index.
    while (index-- > 0) {
        node = node->next;
    }
    return ToPosition(const_cast<Node*>(node));
}
