// A text alone, for a light ground.

LabelButton {
}
