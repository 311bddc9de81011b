// Makes the resource library the framework's source of resources while it lives.
#pragma once

#include "stdafx.h"

class ResourceScope {
public:
    ResourceScope();
    ~ResourceScope();
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    HINSTANCE resourceHandle;
    HINSTANCE previousHandle;
};
