import Qt5Compat.GraphicalEffects

FastBlur {
    // FastBlur's radius spans both sides of a pixel.
    radius: 2 * 4
}
