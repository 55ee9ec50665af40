#pragma once

class SearchFilter;
class WorkingState;

// How a search window leaves its selection for its opener: the filter and its readable text
// together, so that the two never disagree.
namespace SearchState {
void clear(WorkingState &state);
void set(WorkingState &state, const SearchFilter &filter);
} // namespace SearchState
