ButtonBarWithBorderButtonSkin {
    roundRight: true
}
