#include "ReviewKeyboard.h"

ReviewKeyboard::ReviewKeyboard(QObject *parent)
    : QObject(parent)
{
}

ReviewKeyboard::Action ReviewKeyboard::decide(int key, Qt::KeyboardModifiers modifiers, bool isAutoRepeat,
                                              Target target)
{
    if (isAutoRepeat)
        return Action::Ignored;
    const Qt::KeyboardModifiers mods =
        modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier);
    const bool isRow = target == Target::FileRow || target == Target::HeaderRow;
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;

    if (isRow) {
        if (key == Qt::Key_Space && mods == Qt::NoModifier)
            return target == Target::FileRow ? Action::ToggleFile : Action::ToggleGroup;
        if (key == Qt::Key_Space && mods == Qt::ShiftModifier)
            return Action::ToggleGroup;
        // The key over Return that erases: Backspace here, and Delete, which many
        // keyboards of this platform label for the same job.
        if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && mods == Qt::ControlModifier)
            return Action::AskToTrashGroup;
        if (key == Qt::Key_A && mods == Qt::ControlModifier)
            return Action::SelectAll;
        if (key == Qt::Key_A && mods == (Qt::ShiftModifier | Qt::ControlModifier))
            return Action::SelectNone;
    }
    // The show-more row is a button: Space and Return press it.
    if (target == Target::ShowMoreRow && mods == Qt::NoModifier && (key == Qt::Key_Space || isReturn))
        return Action::ToggleExpanded;
    if (isReturn && mods == Qt::ControlModifier)
        return Action::Move;
    // Plain Return is the Move button's default key, except while the filter field has
    // focus: typing a filter and pressing Return must never move files.
    if (isReturn && mods == Qt::NoModifier && target != Target::Filter)
        return Action::Move;
    return Action::Ignored;
}
