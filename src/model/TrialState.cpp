/*
 * Defines the single program-wide TrialState, starting from the header's initial values.
 */
#include "model/TrialState.h"

TrialState trialState;
