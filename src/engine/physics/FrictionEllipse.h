#pragma once
// The tyre's grip as an ellipse of impulses. Internal to engine/physics.

namespace engine {

// Brings the tyre's impulse (x forward, y sideways) inside its friction ellipse of half-axes a
// and b with the least loss of work done: the nearest point when a change of x costs kx (its
// slip change per unit) and of y costs ky. A free wheel is cheap to spin, so it keeps the small
// push that makes it follow the road while the sideways grip gives way; a locked one shares
// evenly. A zero axis takes that impulse away; the other is then clamped to its own axis.
void projectToEllipse(float& x, float& y, float a, float b, float kx, float ky);

}  // namespace engine
