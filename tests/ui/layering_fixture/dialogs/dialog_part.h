// A dialog's header, for a control to include against the layer order.
#pragma once
