/*
 * Both constructors end in ResetChart; charts made without a message sink share one function-local
 * static silent one.
 */
#include "model/chart.h"

#include "model/symbol_tables.h"

namespace model {
namespace {

platform::SilentMessages& Silent() {
  static platform::SilentMessages silent;
  return silent;
}

}  // namespace

Chart::Chart() : Chart(Silent()) {}

Chart::Chart(platform::Messages& m) : messages(m) {
  ResetChart(*this);
}

}  // namespace model
