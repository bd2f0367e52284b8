#include "Trashing.h"

#include "fs/FileMoves.h"
#include "text/Text.h"

FsResult<QString> FolderTrash::trash(const QString &path) const
{
    if (const FsStatus made = FileMoves::makePath(m_folder); !made)
        return made.error();
    // The free name is taken at the move itself, so a name taken meanwhile is skipped too.
    const QString target = Text::appendingPathComponent(Text::standardized(m_folder), Text::lastPathComponent(path));
    return FileMoves::moveToFreeName(path, target);
}
