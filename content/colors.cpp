#include "content/colors.h"

QColor BgrColor::toQColor() const
{
    return QColor(int(m_value & 0xFF), int((m_value >> 8) & 0xFF), int((m_value >> 16) & 0xFF));
}
