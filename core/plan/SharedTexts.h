#pragma once

#include <QString>
#include <QStringView>

// Makes many short texts, each a QString of its own, whose characters lie side by side
// in blocks they share: one allocation per block instead of one per text. Each text is
// copied on its first change, as any shared QString, and keeps its block alive while
// it lives. A plan's destination paths are made this way: allocating and freeing one
// text per move was a sixth of planning (bench_Planner, bench_Scaling).
// Oracle: tst_Planner's sharedTexts, against plain concatenation.
class SharedTexts
{
public:
    // `first` followed by `second`.
    [[nodiscard]] QString joined(QStringView first, QStringView second);

private:
    QString::DataPointer m_block; // holds a reference to the block being filled
    char16_t *m_next = nullptr;   // its first unused unit
    qsizetype m_left = 0;         // units left in it
};
