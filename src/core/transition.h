#pragma once

// Plans the transition between two patterns with different stitch counts.
// Returns 77 when a count is not positive or the difference is too large,
// else 0.
int computeTransition();
