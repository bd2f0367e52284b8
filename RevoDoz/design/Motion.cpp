/*
 * Holds the reduce switch and signals only when its value changes.
 */
#include "Motion.h"

Motion::Motion(QObject *parent)
    : QObject(parent)
{
}

void Motion::setReduce(bool reduce)
{
    if (m_reduce == reduce)
        return;
    m_reduce = reduce;
    emit reduceChanged();
}
