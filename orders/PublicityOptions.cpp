#include "orders/PublicityOptions.h"

// Placeholder until the table is written.

namespace rollopack {

const std::array<PublicityOption, PublicityOptionCount>& PublicityOptions() {
    static const std::array<PublicityOption, PublicityOptionCount> options{};
    return options;
}

} // namespace rollopack
