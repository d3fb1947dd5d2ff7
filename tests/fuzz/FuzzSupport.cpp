/*
 * Keeps one static silent service, so repeated calls install the same object.
 */
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {

void installSilentMessages() {
    static SilentMessages silent;
    platform::installMessageService(&silent);
}

} // namespace fuzz
