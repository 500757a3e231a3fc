#pragma once
#include <string>

namespace kalmor::test {

// The worked example of the taper calculation as a design file: L = 3, 1000 cm
// of a 0.01 g/cm line, no guide, no ferrule weight, a 0.1 mm minimum diameter
// and the stress 100 at both ends.
inline const std::string workedExampleFile =
    "\"Exemple\"\r\n3\r\n1000\r\n.01\r\n0\r\n2\r\n1.15\r\n.08\r\n.1\r\n4\r\n0\r\n1.6\r\n0\r\n0\r\n0\r\n\"mini\"\r\n"
    "0,0\r\n0,100\r\n3,100\r\n0,0\r\n";

}  // namespace kalmor::test
