#include "SysRcd.h"

CSysRcd::CSysRcd() : readOnly(false), typeIndex(0), storageIndex(0), hasPendingValue(false) {}

CSysRcd::~CSysRcd() {}
