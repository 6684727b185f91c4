ScrollbarThumb {
    vertical: false
}
