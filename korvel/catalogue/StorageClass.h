// Where the host keeps a variable's value: indexes into storageNames.
#pragma once

enum StorageClass {
    scDrawing = 0,
    scViewport = 1,
    scNotSaved = 2,
    scRegistry = 3,
};
