/*
 * Turns a vector into text and measures ground distances to a line.
 */
#include "math/FixVector3.h"

#include <ostream>

namespace kelvarra {

std::string FixVector3::ToString() const {
    return "x:" + x.ToString() + " y:" + y.ToString() + " z:" + z.ToString();
}

Fix64 FixVector3::distancePoint2Line(const FixVector3& point, const FixVector3& linePoint1,
                                     const FixVector3& linePoint2) {
    // The cross product over the line's length gives the distance. For the line (0, 0) to (4, 0)
    // and the point (1, 3), 12 / 4 = 3.
    const Fix64 dx = linePoint1.x - linePoint2.x;
    const Fix64 dz = linePoint2.z - linePoint1.z;
    const Fix64 twiceTheArea = point.x * dz + linePoint1.z * -dx + linePoint1.x * -dz + point.z * dx;
    return Fix64::Abs(twiceTheArea) / FixVector2::Magnitude({dx, dz});
}

std::ostream& operator<<(std::ostream& out, const FixVector3& value) {
    return out << value.ToString();
}

} // namespace kelvarra
