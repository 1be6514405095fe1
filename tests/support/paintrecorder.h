/*
 * Records QPainter output instead of drawing it. PaintRecorder is the device, and its nested
 * Engine takes the painter's calls and appends one PaintRecord to the device's list for each line,
 * polygon or text item. The engine keeps the latest pen from state updates, so each record carries
 * the colour and width in force when it was drawn. Floating-point coordinates are rounded to
 * integers, and pixmaps are accepted but leave no record.
 */
#pragma once

// A paint device that keeps a log of what a QPainter draws on it: every line,
// polyline and text, with exact integer coordinates and the colour and width
// of the pen it was drawn with. Tests compare the log with what a picture
// should contain.

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QPoint>
#include <QString>
#include <QTextItem>
#include <QVector>

struct PaintRecord
{
    enum Kind { Line, Polyline, Text };
    Kind kind = Line;
    QVector<QPoint> points; // line: two ends; polyline: every point; text: baseline start
    QString text;
    QColor colour;
    int penWidth = 0;
};

class PaintRecorder : public QPaintDevice
{
public:
    // The engine gets this device, so its records land in m_records of the recorder that owns it.
    PaintRecorder(int width, int height) : m_width(width), m_height(height), m_engine(this) {}
    ~PaintRecorder() override = default;

    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QVector<PaintRecord> &records() const { return m_records; }
    void clear() { m_records.clear(); }

    QVector<PaintRecord> ofKind(PaintRecord::Kind kind) const
    {
        QVector<PaintRecord> found;
        for (const PaintRecord &record : m_records)
            if (record.kind == kind)
                found.append(record);
        return found;
    }

protected:
    // Describes a 96 dpi device of the given pixel size; millimetres follow from 25.4 mm per inch
    // with integer division: 960 pixels give 254 mm, 100 pixels give 26.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return m_width * 254 / 960;
        case PdmHeightMM:
            return m_height * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(PaintRecorder *device) : QPaintEngine(AllFeatures), m_device(device) {}

        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }

        // Only the pen is kept; other state changes are dropped, so a record never holds brush or
        // font.
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & DirtyPen)
                m_pen = state.pen();
        }

        void drawLines(const QLine *lines, int lineCount) override
        {
            for (int i = 0; i < lineCount; ++i)
                add(PaintRecord::Line, {lines[i].p1(), lines[i].p2()});
        }

        // toPoint rounds to the nearest integer, so a line from (2.5, 0) to (2.4, 1) is logged
        // from (3, 0) to (2, 1).
        void drawLines(const QLineF *lines, int lineCount) override
        {
            for (int i = 0; i < lineCount; ++i)
                add(PaintRecord::Line, {lines[i].p1().toPoint(), lines[i].p2().toPoint()});
        }

        void drawPolygon(const QPoint *points, int pointCount, PolygonDrawMode mode) override
        {
            QVector<QPoint> list(points, points + pointCount);
            // Any mode other than PolylineMode, such as a filled polygon, is logged as a Line
            // record that holds every point.
            add(mode == PolylineMode ? PaintRecord::Polyline : PaintRecord::Line, list);
        }

        void drawPolygon(const QPointF *points, int pointCount, PolygonDrawMode mode) override
        {
            QVector<QPoint> list;
            for (int i = 0; i < pointCount; ++i)
                list.append(points[i].toPoint());
            add(mode == PolylineMode ? PaintRecord::Polyline : PaintRecord::Line, list);
        }

        void drawTextItem(const QPointF &position, const QTextItem &item) override
        {
            // Only the text and its rounded baseline start are kept, not the font or the glyph
            // positions.
            add(PaintRecord::Text, {position.toPoint()}, item.text());
        }

        // This override is required by QPaintEngine; images drawn on the device leave no record.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    private:
        void add(PaintRecord::Kind kind, const QVector<QPoint> &points,
                 const QString &text = QString())
        {
            PaintRecord record;
            record.kind = kind;
            record.points = points;
            record.text = text;
            // Until the painter sets a pen, these come from a default QPen.
            record.colour = m_pen.color();
            record.penWidth = m_pen.width();
            m_device->m_records.append(record);
        }

        PaintRecorder *m_device;
        QPen m_pen;
    };

    int m_width;
    int m_height;
    // paintEngine() is const but must hand out a non-const engine, hence mutable.
    mutable Engine m_engine;
    QVector<PaintRecord> m_records;
};
