/*
 * Turns swipes and requests for an index into scroll positions of its own column layout, and the
 * resting position into a selection. A swipe moves the row directly, then endSwipe() starts a
 * glide, as animateToSelectedIndex() does. When the glide finishes, the item in the middle is
 * selected. In the other direction, a changed selection or geometry stops the glide and centres
 * the selected item at once.
 */
#include "SpinnerList.h"

namespace {

constexpr int glideMs = 300;
/// A throw carries the row as far as its speed would in this time.
constexpr qreal throwSeconds = 0.25;

} // namespace

SpinnerList::SpinnerList(QQuickItem *parent)
    : SelectableList(parent)
    , m_columns(new HorizontalSpinnerLayout(this))
{
    // The qualified call is needed because this class's own setLayout() does nothing.
    SelectableList::setLayout(m_columns);
    connect(this, &SpinnerList::selectedIndexChanged, this, &SpinnerList::centreSelection);
    connect(m_columns, &CellLayout::changed, this, &SpinnerList::centreSelection);
    connect(m_columns, &CellLayout::changed, this, &SpinnerList::wrapElementsChanged);

    m_glide.setDuration(glideMs);
    m_glide.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant &position) {
        // Setting the start or end value can make a stopped animation report a value too, which
        // must not move the row.
        if (m_glide.state() == QAbstractAnimation::Running)
            m_columns->setScrollPosition(position.toReal());
    });
    // A glide that is stopped early does not emit finished(), so an interrupted one selects
    // nothing.
    connect(&m_glide, &QVariantAnimation::finished, this, &SpinnerList::selectCentredItem);
}

bool SpinnerList::isItemEnabled(int index) const
{
    const QVariant field = itemAt(index).toMap().value("_enabled_");
    switch (field.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
        return field.toDouble() != 0;
    case QMetaType::QString:
        return !field.toString().isEmpty();
    default:
        // An item without the field, or with a value of another type, counts as enabled.
        return true;
    }
}

void SpinnerList::animateToSelectedIndex(int index, bool dispatchChange)
{
    // Numbers beyond the ends count round the row: with 5 items, 7 means item 2 and -1 means item
    // 4.
    const int item = m_columns->row().indexOf(index);
    glideTo(m_columns->getClosestUnwrappedElementIndex(item), dispatchChange);
}

void SpinnerList::beginSwipe()
{
    m_glide.stop();
    m_swipeStart = m_columns->scrollPosition();
}

void SpinnerList::continueSwipe(qreal distance)
{
    // Moving right lowers the scroll position. Working from the start of the swipe keeps the
    // resistance at the ends from being applied again at each step.
    m_columns->setScrollPosition(m_columns->row().pulledTo(m_swipeStart - distance));
}

void SpinnerList::endSwipe(qreal velocity)
{
    // A throw to the left at 800 units a second has velocity -800 and carries the row 200 units
    // further.
    const qreal thrownTo = m_columns->scrollPosition() - velocity * throwSeconds;
    glideTo(m_columns->row().elementAtCentre(thrownTo), true);
}

void SpinnerList::centreSelection()
{
    m_glide.stop();
    const int element = m_columns->getClosestUnwrappedElementIndex(selectedIndex());
    m_columns->setScrollPosition(m_columns->row().positionOf(element));
}

void SpinnerList::glideTo(int element, bool dispatchChange)
{
    m_glide.stop();
    m_glideDispatchesChange = dispatchChange;
    m_glide.setStartValue(m_columns->scrollPosition());
    m_glide.setEndValue(m_columns->row().positionOf(element));
    m_glide.start();
}

void SpinnerList::selectCentredItem()
{
    // This lookup skips disabled items, so a glide to a disabled one selects the nearest enabled
    // item instead.
    const int index = m_columns->getIndexAtHorizontalCenter();
    if (index == selectedIndex())
        centreSelection(); // The glide may have ended on a disabled item beside it.
    else if (m_glideDispatchesChange)
        choose(index);
    else
        setSelectedIndex(index);
}
