// CObject and CObList: the class library's root class and its list of object pointers.
//
// The list holds plain pointers and never deletes what they point to: its owner does.
#pragma once

#include "win/types.h"

#include <cstddef>

// Gives objects a type identity that can be asked for at run time, and a list that stores pointers
// to such objects. Each CRuntimeClass points to its base's record, so a class's ancestry is a
// chain of records. An object reports its own record through the virtual GetRuntimeClass, which
// works even through a CObject pointer. The list is walked with a POSITION, which callers pass
// back without looking inside.
struct CRuntimeClass {
    const char* className;
    const CRuntimeClass* base;
    bool IsDerivedFrom(const CRuntimeClass* other) const;
};

class CObject {
public:
    // Virtual so that deleting through a CObject pointer runs the derived class's destructor.
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;
    static const CRuntimeClass classCObject;

protected:
    // Protected, as are the copy operations below, so a CObject is built or copied only as part of
    // a derived class.
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// Pastes the name onto "class": RUNTIME_CLASS(CObject) becomes (&CObject::classCObject), so a
// class used here needs a static member named that way.
#define RUNTIME_CLASS(name) (&name::class##name)

// An opaque place in a list.
struct __POSITION {};
using POSITION = __POSITION*;

class CObList : public CObject {
public:
    explicit CObList(INT_PTR blockSize = 10);
    ~CObList() override;
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    INT_PTR GetCount() const { return count_; }
    INT_PTR GetSize() const { return count_; }
    BOOL IsEmpty() const { return count_ == 0; }

    // The reference lets the caller replace the stored pointer in place; the const overload gives
    // a copy of the pointer.
    CObject*& GetHead();
    CObject* GetHead() const;
    CObject*& GetTail();
    CObject* GetTail() const;
    CObject* RemoveHead();
    CObject* RemoveTail();
    POSITION AddHead(CObject* element);
    POSITION AddTail(CObject* element);
    void RemoveAll();

    POSITION GetHeadPosition() const;
    POSITION GetTailPosition() const;
    // Returns the element at the position and moves the position on to the next, which is null
    // after the last, so a loop can run until it is null.
    CObject*& GetNext(POSITION& position);
    CObject* GetNext(POSITION& position) const;
    CObject*& GetPrev(POSITION& position);
    CObject* GetPrev(POSITION& position) const;
    CObject*& GetAt(POSITION position);
    CObject* GetAt(POSITION position) const;
    void SetAt(POSITION position, CObject* element);
    void RemoveAt(POSITION position);
    POSITION InsertBefore(POSITION position, CObject* element);
    POSITION InsertAfter(POSITION position, CObject* element);
    POSITION Find(CObject* element, POSITION startAfter = nullptr) const;
    POSITION FindIndex(INT_PTR index) const;

private:
    struct Node;
    Node* NewNode(Node* prev, Node* next, CObject* element);
    void FreeNode(Node* node);

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    Node* free_ = nullptr;
    struct Block;
    Block* blocks_ = nullptr;
    INT_PTR count_ = 0;
    INT_PTR blockSize_;
};
