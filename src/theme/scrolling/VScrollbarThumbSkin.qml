ScrollbarThumb {
    vertical: true
}
