#pragma once

namespace kalmor::bench {

// The unit systems a table or a page shows its lengths in: millimetres (and
// centimetres), inches, or both side by side.
enum class Units { mm, in, both };

}  // namespace kalmor::bench
