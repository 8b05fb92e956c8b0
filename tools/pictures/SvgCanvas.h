// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

namespace pictures {

class SvgEngine;

// A paint device that keeps what is painted on it as SVG: paths filled and
// stroked with plain colours or linear and radial gradients, under clip paths,
// through any transform. What the pictures' own drawing code uses, so that one
// drawing gives both the bitmaps and a scalable picture; anything else
// (pictures, text) is not kept and marks the result incomplete.
class SvgCanvas : public QPaintDevice {
public:
    explicit SvgCanvas(QSize size);
    ~SvgCanvas() override;

    QPaintEngine* paintEngine() const override;
    // The whole document, after the painter has ended.
    QString Document() const;
    // False when something was drawn that SVG here cannot hold.
    bool Complete() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    std::unique_ptr<SvgEngine> engine_;
};

} // namespace pictures
