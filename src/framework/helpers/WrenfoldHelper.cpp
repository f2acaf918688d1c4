#include "framework/helpers/WrenfoldHelper.h"

namespace WrenfoldHelper {

Routine WaitForSomeTime(float seconds, std::function<void()> action) {
    co_await RealSeconds(seconds);
    if (action) action();
}

Routine WaitForSomeNormalTime(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    if (action) action();
}

}  // namespace WrenfoldHelper
