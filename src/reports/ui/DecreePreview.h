#pragma once

#include "app/AppContext.h"

// The decree printout in a modal print preview; the shell hands this to the decree windows
// as AppContext::printDecree.
namespace DecreePreview {
decltype(AppContext::printDecree) hook(AppContext context);
} // namespace DecreePreview
