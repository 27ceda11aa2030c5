#include "model/old_version_conversions.h"

namespace model {

// Lines of versions 2 and 3 are converted once the item operations exist.
int ConvertLineStubs(Chart&) { return 0; }

}  // namespace model
