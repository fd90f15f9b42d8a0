#pragma once

#include "math/Fix64.h"

#include <vector>

namespace kelvarra {

class Halo;

/// The live auras of the battle, oldest first.
class HaloManager {
public:
    std::vector<Halo*> m_listHalos;

    void addHalo(Halo& halo) { m_listHalos.push_back(&halo); }
    void removeHalo(Halo& halo);
    /// Updates every aura, then drops those that have ended.
    void updateLogic(Fix64 dt);
};

} // namespace kelvarra
