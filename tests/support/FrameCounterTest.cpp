#include "QmlScene.h"

#include <QSGSimpleRectNode>

#include <atomic>

namespace {

/// An item that notes, as its frame is synchronised, the value that it then had.
class Probe final : public QQuickItem
{
public:
    explicit Probe(QQuickItem *parent)
        : QQuickItem(parent)
    {
        setFlag(ItemHasContents);
        setSize({10, 10});
    }

    void setValue(int value)
    {
        m_value = value;
        update();
    }

    int synchronisedValue() const { return m_synchronised; }

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override
    {
        m_synchronised = m_value;
        auto *rectangle = static_cast<QSGSimpleRectNode *>(node);
        return rectangle ? rectangle : new QSGSimpleRectNode(boundingRect(), Qt::black);
    }

private:
    int m_value = 0;
    std::atomic<int> m_synchronised = 0;
};

} // namespace

TEST(FrameCounter, AWaitedFrameShowsWhatWasDoneBeforeTheWait)
{
    // The spinning keeps frames coming, so that one is often on its way when the wait begins.
    const QmlScene scene(R"(
        import QtQuick
        Item {
            Rectangle {
                width: 100; height: 100; color: "green"
                NumberAnimation on rotation { from: 0; to: 360; duration: 500; loops: Animation.Infinite }
            }
        })");
    Probe probe(scene.window()->contentItem());
    for (int value = 1; value <= 200; ++value) {
        probe.setValue(value);
        ASSERT_TRUE(scene.frames().awaitFrame(5s));
        ASSERT_EQ(probe.synchronisedValue(), value);
    }
}
