ButtonBarWithBorderButtonSkin {
    roundLeft: true
}
