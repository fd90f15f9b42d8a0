#pragma once

/// Randomness for presentation. It differs between clients, so nothing in a simulation may depend on it.
namespace kelvarra::engine::random {

/// Uniform between the two bounds.
float between(float low, float high);

/// Uniform in [low, high); `low` when that range is empty.
int below(int low, int high);

/// Makes the calling thread's draws repeatable.
void seed(unsigned value);

} // namespace kelvarra::engine::random
