/*
 * Keeps the working state's search filter and its readable text in step: clear empties both, and
 * set copies the filter together with the text it gives.
 */
#include "personnel/SearchState.h"

#include "app/WorkingState.h"

namespace SearchState {

void clear(WorkingState &state)
{
    state.SearchConditionFilter = SearchFilter();
    state.SearchCondition.clear();
}

void set(WorkingState &state, const SearchFilter &filter)
{
    state.SearchConditionFilter = filter;
    state.SearchCondition = filter.text();
}

} // namespace SearchState
