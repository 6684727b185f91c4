#pragma once

struct Device;

namespace DPISetter {

/// The density class of a device: 120, 160, 240, 320, 480 or 640. A tablet gets a class above its
/// real density and a phone with many pixels one below.
int runtimeDPI(const Device &device);

} // namespace DPISetter
