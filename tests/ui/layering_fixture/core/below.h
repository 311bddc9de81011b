// A header of the lowest layers, which a control may include.
#pragma once
