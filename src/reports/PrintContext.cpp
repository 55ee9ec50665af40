/*
 * Gathers today's trimmed date text, the period and both logo images from the working state.
 */
#include "reports/PrintContext.h"

#include "app/WorkingState.h"

PrintContext PrintContext::of(const WorkingState &state, const QString &period)
{
    return {state.TodayText.trimmed(), period, state.LetterheadLogo.image(), state.BackgroundLogo.image()};
}
